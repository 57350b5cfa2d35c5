#ifndef GLOSAVIEW_BROWSER_TERMINAL_SCREEN_H
#define GLOSAVIEW_BROWSER_TERMINAL_SCREEN_H

#include <optional>
#include <string>

#include "glosaview/browser/browser.h"
#include "glosaview/browser/key.h"
#include "glosaview/browser/screen_image.h"

struct screen;

namespace glosaview {

// What the terminal sent: a key, or the news that its size changed.
struct TerminalEvent {
  bool Resized = false;
  Key Pressed;
};

// The terminal as ncursesw runs it, on standard input and output: the
// screen drawn in the colours of a text-mode help window, keys and the
// mouse read, the terminal given back by Close (or at the end of the
// object) as it was found.
class TerminalScreen {
 public:
  // Takes the terminal over; fails with std::runtime_error (a French
  // message) when there is none to take.
  TerminalScreen();
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // The escapes that give the terminal back, for a crash to write.
  std::string LeaveSequence() const;

  ScreenSize Size() const;
  void Show(const ScreenImage& image);
  // The next event; nothing after a short wait without one, or when a
  // signal came, so that the caller can look at its stop requests.
  std::optional<TerminalEvent> Next();
  void Close();

 private:
  std::optional<Key> AfterEscape();
  std::optional<Key> MouseKey();

  // The screen library's, while the terminal is taken over.
  struct screen* Screen = nullptr;
};

}  // namespace glosaview

#endif
