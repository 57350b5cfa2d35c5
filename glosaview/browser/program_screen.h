#ifndef GLOSAVIEW_BROWSER_PROGRAM_SCREEN_H
#define GLOSAVIEW_BROWSER_PROGRAM_SCREEN_H

#include <termios.h>

#include "glosaview/browser/curses_window.h"

namespace glosaview {

// A running program's curses screen, taken for a window over it: notes what
// the window will change and sets the modes it needs (cbreak, the mouse, a
// short escape delay); when the object ends, everything is as the program
// had it: what its windows showed, the cursor and whether it shows, the
// modes, and the screen left again when the program had ended it (endwin).
// The program's windows keep their own settings (keypad, nodelay,
// timeout): the window reads through one of its own.
class ProgramScreen {
 public:
  // Fails with std::runtime_error when curses cannot copy the screen.
  explicit ProgramScreen(unsigned long windowMouse);
  ~ProgramScreen();
  ProgramScreen(const ProgramScreen&) = delete;
  ProgramScreen& operator=(const ProgramScreen&) = delete;

  // The program's screen as it was, drawn again for curses' next update:
  // the ground of a window that moved.
  void ShowUnder() const;
  // The terminal's size changed: the program hears of it (KEY_RESIZE) once
  // the window has closed.
  void NoteResize() { Resized = true; }

 private:
  // What curses was to show next when the window opened, the cursor too.
  CursesWindow* Saved = nullptr;
  int Visibility = -1;
  unsigned long Mouse = 0;
  int EscapeDelay = 0;
  // The terminal's modes when it was not in cbreak mode, which the window
  // needs: put back whole.
  bool Cooked = false;
  termios Modes{};
  bool Ended = false;
  bool Resized = false;
};

}  // namespace glosaview

#endif
