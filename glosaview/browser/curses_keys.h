#ifndef GLOSAVIEW_BROWSER_CURSES_KEYS_H
#define GLOSAVIEW_BROWSER_CURSES_KEYS_H

#include <optional>
#include <string>
#include <vector>

#include "glosaview/browser/curses_window.h"
#include "glosaview/browser/key.h"

namespace glosaview {

// What the terminal sent: a key, or the news that its size changed; or
// that the descriptor the wait was to end on has something to read.
struct TerminalEvent {
  bool Resized = false;
  Key Pressed;
  bool Woken = false;
};

// Reads the keys and the mouse of the screen through a window of curses
// (its keypad on), as the browser names them. Terminals send Alt-Left and
// Alt-Right in several ways: those the terminal's description lacks are
// defined for the screen while the object lives, and taken away again.
class CursesKeys {
 public:
  // closeKeys: codes as wget_wch gives them (characters below KEY_MIN, key
  // codes from it on) that close the window, as F1 does. inputFd: the
  // descriptor curses reads the keys from, or -1 when it is not known.
  CursesKeys(CursesWindow* window, std::vector<int> closeKeys, int inputFd);
  ~CursesKeys();
  CursesKeys(const CursesKeys&) = delete;
  CursesKeys& operator=(const CursesKeys&) = delete;

  // The next event, with mouse positions on the screen; nothing after a
  // short wait without one, or when a signal came. A close key that is a
  // character stays one while the reader is typing. The wait also ends,
  // Woken, as soon as wake (when not -1) has something to read; where the
  // descriptor of the keys is not known, it ends after the short wait.
  std::optional<TerminalEvent> Next(bool typing, int wake = -1);

 private:
  // The key codes that stand for one of the two keys.
  struct AltArrow {
    KeyName Name;
    std::vector<int> Codes;
  };

  void DefineAltArrow(AltArrow& arrow, const std::vector<const char*>& sequences, int& freeCode);
  std::optional<Key> CodeKey(int code) const;
  std::optional<Key> AfterEscape();
  std::optional<Key> MouseKey();
  bool Closes(bool isCode, int input, bool typing) const;
  std::optional<TerminalEvent> ReadEvent(bool typing);

  CursesWindow* Window;
  std::vector<int> CloseKeys;
  int InputFd;
  AltArrow AltLeft{KeyName::Back, {}};
  AltArrow AltRight{KeyName::Forward, {}};
  // The sequences defined here, to take away again.
  std::vector<std::string> Defined;
};

}  // namespace glosaview

#endif
