/*
 * Shows the help window in a curses window of its own over a program's screen, and reads its keys
 * and mouse. Place computes the area and makes the window, at the start and after each resize;
 * Show paints it, and Next turns mouse cells from the screen's into the window's.
 */
#include "glosaview/browser/program_window.h"

#include <stdexcept>

#include "glosaview/browser/browser_texts.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace glosaview {
namespace {

constexpr mmask_t MouseEvents =
    BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED;

ScreenSize ScreenNow() {
  return ScreenSize{getmaxx(stdscr), getmaxy(stdscr)};
}

// The wheel is left out, so it works wherever the pointer is and keeps the screen's cells.
bool IsMouse(KeyName name) {
  return name == KeyName::Click || name == KeyName::DoubleClick;
}

}  // namespace

ProgramWindow::ProgramWindow(const WindowSettings& settings)
    : Placing(settings.Place), Program(MouseEvents), Painter(settings.Looks) {
  // Keys are read through a pad because wgetch on an ordinary window may refresh it onto the
  // screen.
  Input.reset(newpad(1, 1));
  if (!Input) throw std::runtime_error(browser_texts::NoWindow());
  // Which descriptor the program's screen reads is its own: a wait for
  // other things too ends after the short wait, when the keys are read.
  Keys.emplace(Input.get(), settings.CloseKeys, -1);
  Place();
}

void ProgramWindow::DeleteWindow::operator()(CursesWindow* window) const {
  delwin(window);
}

void ProgramWindow::Place() {
  Area = WindowArea(Placing, ScreenNow());
  Window.reset();
  Window.reset(newwin(Area.Height, Area.Width, Area.Row, Area.Column));
  if (!Window) throw std::runtime_error(browser_texts::NoWindow());
}

ScreenSize ProgramWindow::Size() const {
  return ScreenSize{Area.Width, Area.Height};
}

void ProgramWindow::Show(const ScreenImage& image) {
  // The ground goes first, as what is refreshed later covers it; doupdate then sends both at once.
  if (Moved) Program.ShowUnder();
  Moved = false;
  Painter.Paint(Window.get(), image);
  wnoutrefresh(Window.get());
  doupdate();
}

std::optional<TerminalEvent> ProgramWindow::Next(bool typing, int wake) {
  std::optional<TerminalEvent> event = Keys->Next(typing, wake);
  if (!event) return event;
  if (event->Resized) {
    Program.NoteResize();
    // Area must be new before this returns, because RunBrowser then asks Size for the browser's
    // new size.
    Place();
    Moved = true;
    return event;
  }
  Key& key = event->Pressed;
  if (IsMouse(key.Name)) {
    // With Area at column 10 and 40 wide, a click at screen column 12 becomes 2, while column 50
    // becomes 40 and is dropped as outside.
    key.Column -= Area.Column;
    key.Row -= Area.Row;
    if (key.Column < 0 || key.Row < 0 || key.Column >= Area.Width || key.Row >= Area.Height) {
      return std::nullopt;
    }
  }
  return event;
}

}  // namespace glosaview
