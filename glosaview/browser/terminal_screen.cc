#include "glosaview/browser/terminal_screen.h"

#include <unistd.h>

#include <stdexcept>

#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/terminal_glyphs.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace glosaview {
namespace {

constexpr int EscapeDelayMs = 25;
constexpr int PollMs = 250;
// Key codes of our own for Alt-Left and Alt-Right, which terminals send
// in several ways and terminfo does not always name.
constexpr int AltLeftCode = KEY_MAX + 1;
constexpr int AltRightCode = KEY_MAX + 2;
constexpr const char* AltLeftSequences[] = {"\033[1;3D", "\033\033[D", "\033\033OD", "\033[3D"};
constexpr const char* AltRightSequences[] = {"\033[1;3C", "\033\033[C", "\033\033OC", "\033[3C"};

struct Colours {
  short Foreground;
  short Background;
  attr_t Attributes;
  // Without colours.
  attr_t Plain;
};

// The look of a text-mode help window: black on cyan, references yellow,
// the chosen one on blue, the status line black on grey.
Colours ColoursOf(Look look) {
  switch (look) {
    case Look::Frame:
      return {COLOR_WHITE, COLOR_CYAN, A_BOLD, A_NORMAL};
    case Look::Title:
      return {COLOR_YELLOW, COLOR_CYAN, A_BOLD, A_BOLD};
    case Look::Text:
      return {COLOR_BLACK, COLOR_CYAN, A_NORMAL, A_NORMAL};
    case Look::Reference:
      return {COLOR_YELLOW, COLOR_CYAN, A_BOLD, A_BOLD};
    case Look::SelectedReference:
      return {COLOR_YELLOW, COLOR_BLUE, A_BOLD, A_REVERSE};
    case Look::BrokenReference:
      return {COLOR_RED, COLOR_CYAN, A_UNDERLINE, A_UNDERLINE};
    case Look::SelectedBroken:
      return {COLOR_WHITE, COLOR_RED, A_BOLD | A_UNDERLINE, A_REVERSE | A_UNDERLINE};
    case Look::Hit:
      return {COLOR_BLACK, COLOR_YELLOW, A_NORMAL, A_STANDOUT};
    case Look::CurrentHit:
      return {COLOR_WHITE, COLOR_MAGENTA, A_BOLD, A_REVERSE | A_BOLD};
    case Look::Mark:
      return {COLOR_WHITE, COLOR_CYAN, A_BOLD, A_BOLD};
    case Look::Status:
      return {COLOR_BLACK, COLOR_WHITE, A_NORMAL, A_REVERSE};
    case Look::StatusKey:
      return {COLOR_RED, COLOR_WHITE, A_NORMAL, A_REVERSE | A_BOLD};
    case Look::Entry:
      return {COLOR_BLACK, COLOR_CYAN, A_NORMAL, A_NORMAL};
    case Look::SelectedEntry:
      return {COLOR_YELLOW, COLOR_BLUE, A_BOLD, A_REVERSE};
  }
  return {COLOR_WHITE, COLOR_BLACK, A_NORMAL, A_NORMAL};
}

constexpr Look AllLooks[] = {
    Look::Frame,
    Look::Title,
    Look::Text,
    Look::Reference,
    Look::SelectedReference,
    Look::BrokenReference,
    Look::SelectedBroken,
    Look::Hit,
    Look::CurrentHit,
    Look::Mark,
    Look::Status,
    Look::StatusKey,
    Look::Entry,
    Look::SelectedEntry,
};

short PairOf(Look look) {
  return static_cast<short>(static_cast<int>(look) + 1);
}

void StartColours() {
  if (!has_colors() || start_color() != OK) return;
  for (Look look : AllLooks) {
    const Colours colours = ColoursOf(look);
    init_pair(PairOf(look), colours.Foreground, colours.Background);
  }
}

void DefineAltArrows() {
  for (const char* sequence : AltLeftSequences) define_key(sequence, AltLeftCode);
  for (const char* sequence : AltRightSequences) define_key(sequence, AltRightCode);
}

std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  return value;
}

std::optional<Key> NamedKeyOf(int code) {
  switch (code) {
    case KEY_UP:
      return NamedKey(KeyName::Up);
    case KEY_DOWN:
      return NamedKey(KeyName::Down);
    case KEY_LEFT:
      return NamedKey(KeyName::Left);
    case KEY_RIGHT:
      return NamedKey(KeyName::Right);
    case KEY_PPAGE:
      return NamedKey(KeyName::PageUp);
    case KEY_NPAGE:
      return NamedKey(KeyName::PageDown);
    case KEY_HOME:
      return NamedKey(KeyName::Home);
    case KEY_END:
      return NamedKey(KeyName::End);
    case KEY_BTAB:
      return NamedKey(KeyName::BackTab);
    case KEY_ENTER:
      return NamedKey(KeyName::Enter);
    case KEY_BACKSPACE:
      return NamedKey(KeyName::Backspace);
    case AltLeftCode:
      return NamedKey(KeyName::Back);
    case AltRightCode:
      return NamedKey(KeyName::Forward);
    default:
      return std::nullopt;
  }
}

std::optional<Key> CharacterKeyOf(wint_t character) {
  switch (character) {
    case L'\t':
      return NamedKey(KeyName::Tab);
    case L'\r':
    case L'\n':
      return NamedKey(KeyName::Enter);
    case 0x7F:
    case L'\b':
      return NamedKey(KeyName::Backspace);
    default:
      if (character < L' ') return std::nullopt;
      return CharacterKey(static_cast<char32_t>(character));
  }
}

}  // namespace

TerminalScreen::TerminalScreen() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    throw std::runtime_error(browser_texts::NoTerminal());
  }
  Screen = newterm(nullptr, stdout, stdin);
  if (Screen == nullptr) throw std::runtime_error(browser_texts::UnknownTerminal());
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(EscapeDelayMs);
  wtimeout(stdscr, PollMs);
  mousemask(BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON4_PRESSED | BUTTON5_PRESSED, nullptr);
  curs_set(0);
  StartColours();
  DefineAltArrows();
}

TerminalScreen::~TerminalScreen() {
  Close();
}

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
  const bool colours = has_colors();
  for (int row = 0; row < image.Rows(); ++row) {
    for (int column = 0; column < image.Columns(); ++column) {
      const ScreenCell& cell = image.At(column, row);
      const Colours look = ColoursOf(cell.Style);
      const wchar_t glyph[] = {TerminalGlyph(cell.Glyph), L'\0'};
      cchar_t shown;
      setcchar(&shown, glyph, colours ? look.Attributes : look.Plain,
               colours ? PairOf(cell.Style) : short{0}, nullptr);
      mvwadd_wch(stdscr, row, column, &shown);
    }
  }
  if (image.Cursor) {
    curs_set(1);
    wmove(stdscr, image.Cursor->Row, image.Cursor->Column);
  } else {
    curs_set(0);
  }
  wrefresh(stdscr);
}

std::optional<TerminalEvent> TerminalScreen::Next() {
  wint_t input = 0;
  const int kind = wget_wch(stdscr, &input);
  if (kind == ERR) return std::nullopt;
  std::optional<Key> key;
  if (kind == KEY_CODE_YES) {
    if (input == KEY_RESIZE) return TerminalEvent{true, {}};
    key = input == KEY_MOUSE ? MouseKey() : NamedKeyOf(static_cast<int>(input));
  } else if (input == 0x1B) {
    key = AfterEscape();
  } else {
    key = CharacterKeyOf(input);
  }
  if (!key) return std::nullopt;
  return TerminalEvent{false, *key};
}

// Escape alone, or the prefix that some terminals send for Alt.
std::optional<Key> TerminalScreen::AfterEscape() {
  wtimeout(stdscr, 0);
  wint_t input = 0;
  const int kind = wget_wch(stdscr, &input);
  wtimeout(stdscr, PollMs);
  if (kind == ERR) return NamedKey(KeyName::Escape);
  if (kind == KEY_CODE_YES && input == KEY_LEFT) return NamedKey(KeyName::Back);
  if (kind == KEY_CODE_YES && input == KEY_RIGHT) return NamedKey(KeyName::Forward);
  return std::nullopt;
}

std::optional<Key> TerminalScreen::MouseKey() {
  MEVENT event{};
  if (getmouse(&event) != OK) return std::nullopt;
  if (event.bstate & BUTTON1_DOUBLE_CLICKED) {
    return glosaview::MouseKey(KeyName::DoubleClick, event.x, event.y);
  }
  if (event.bstate & BUTTON1_CLICKED) return glosaview::MouseKey(KeyName::Click, event.x, event.y);
  if (event.bstate & BUTTON4_PRESSED) return NamedKey(KeyName::WheelUp);
  if (event.bstate & BUTTON5_PRESSED) return NamedKey(KeyName::WheelDown);
  return std::nullopt;
}

void TerminalScreen::Close() {
  if (Screen == nullptr) return;
  mousemask(0, nullptr);
  endwin();
  delscreen(Screen);
  Screen = nullptr;
}

}  // namespace glosaview
