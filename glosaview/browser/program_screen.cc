#include "glosaview/browser/program_screen.h"

#include <unistd.h>

#include <stdexcept>

#include "glosaview/browser/browser_texts.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace glosaview {
namespace {

constexpr int EscapeDelayMs = 25;

}  // namespace

ProgramScreen::ProgramScreen(unsigned long windowMouse) {
  Ended = isendwin();
  // newscr rather than curscr: what the program has drawn but not yet
  // shown is shown, and stays, when the window closes.
  Saved = dupwin(newscr);
  if (Saved == nullptr) throw std::runtime_error(browser_texts::NoScreenCopy());
  // curses offers no way to ask for cbreak mode, but the terminal tells.
  Cooked = tcgetattr(STDIN_FILENO, &Modes) == 0 && (Modes.c_lflag & ICANON) != 0;
  if (Cooked) cbreak();
  mmask_t before = 0;
  mousemask(static_cast<mmask_t>(windowMouse), &before);
  Mouse = before;
  EscapeDelay = get_escdelay();
  set_escdelay(EscapeDelayMs);
  Visibility = curs_set(0);
}

ProgramScreen::~ProgramScreen() {
  // The screen cleared and drawn whole again, as the program had drawn it
  // on a cleared screen: what is blank there is blank as a terminal keeps
  // it, not only blanks written over the window.
  clearok(curscr, TRUE);
  ShowUnder();
  doupdate();
  delwin(Saved);
  if (Visibility != ERR) curs_set(Visibility);
  mousemask(static_cast<mmask_t>(Mouse), nullptr);
  set_escdelay(EscapeDelay);
  if (Cooked) {
    nocbreak();
    tcsetattr(STDIN_FILENO, TCSADRAIN, &Modes);
  }
  if (Resized) ungetch(KEY_RESIZE);
  if (Ended) endwin();
}

void ProgramScreen::ShowUnder() const {
  touchwin(Saved);
  wnoutrefresh(Saved);
}

}  // namespace glosaview
