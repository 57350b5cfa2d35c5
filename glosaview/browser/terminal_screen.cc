#include "glosaview/browser/terminal_screen.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/terminal_guard.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace glosaview {
namespace {

constexpr int EscapeDelayMs = 25;
constexpr mmask_t MouseEvents =
    BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED;

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr gives null for a capability the terminal lacks and -1 for a name that is no string
  // capability. Both become empty text, so that callers can join results without checks.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

// A terminal that cannot place the cursor (TERM=dumb, a printing one) would
// get a broken screen: it is refused before anything is written to it. The
// description is read apart, and whatever the program had is put back.
void RequireCursorAddressing() {
  TERMINAL* const before = cur_term;
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    set_curterm(before);
    throw std::runtime_error(browser_texts::UnknownTerminal());
  }
  const bool addressable = !Capability("cup").empty() && tigetflag("hc") <= 0;
  del_curterm(cur_term);
  set_curterm(before);
  if (!addressable) {
    const char* const name = std::getenv("TERM");
    throw std::runtime_error(browser_texts::CursorNotAddressable(name == nullptr ? "" : name));
  }
}

}  // namespace

TerminalScreen::TerminalScreen(const WindowSettings& settings) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error(browser_texts::NoTerminal());
  }
  RequireCursorAddressing();
  Screen = newterm(nullptr, stdout, stdin);
  if (Screen == nullptr) throw std::runtime_error(browser_texts::UnknownTerminal());
  cbreak();
  noecho();
  nonl();
  set_escdelay(EscapeDelayMs);
  mousemask(MouseEvents, nullptr);
  curs_set(0);
  if (has_colors()) start_color();
  Keys.emplace(stdscr, settings.CloseKeys, STDIN_FILENO);
  Painter.emplace(settings.Looks);
}

TerminalScreen::~TerminalScreen() {
  Close();
}

// Needs the terminal description that newterm loaded, so it must be called while the screen is
// open. The text can then be kept for a crash handler, which writes it without calling curses.
// rmcup comes last, after attributes, keypad mode, cursor and mouse have been reset.
std::string TerminalScreen::LeaveSequence() const {
  std::string leave = Capability("sgr0") + Capability("rmkx") + Capability("cnorm");
  // The mouse reports of terminals that speak xterm's protocol.
  if (!Capability("kmous").empty()) leave += "\033[?1000l\033[?1002l\033[?1006l";
  return leave + Capability("rmcup");
}

ScreenSize TerminalScreen::Size() const {
  return ScreenSize{getmaxx(stdscr), getmaxy(stdscr)};
}

void TerminalScreen::Show(const ScreenImage& image) {
  Painter->Paint(stdscr, image);
  wrefresh(stdscr);
}

std::optional<TerminalEvent> TerminalScreen::Next(bool typing, int wake) {
  return Keys->Next(typing, wake);
}

bool TerminalScreen::Stopped() const {
  return TerminalGuard::StopRequested().has_value();
}

void TerminalScreen::Close() {
  if (Screen == nullptr) return;
  Painter.reset();
  Keys.reset();
  mousemask(0, nullptr);
  endwin();
  delscreen(Screen);
  Screen = nullptr;
}

}  // namespace glosaview
