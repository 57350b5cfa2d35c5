/*
 * Draws a ScreenImage into a curses window, cell by cell. The constructor settles once, for each
 * look, a colour pair and attributes, so that Paint only has to index Drawn by the cell's style.
 * Pairs allocated on the way are noted in Borrowed and freed by the destructor, so the painter has
 * to outlive the use of what it painted in them.
 */
#include "glosaview/browser/curses_painter.h"

#include "glosaview/browser/terminal_glyphs.h"

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace glosaview {
namespace {

struct Colours {
  short Foreground;
  short Background;
  attr_t Attributes;
  // Without colours.
  attr_t Plain;
};

// The look of a text-mode help window.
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

// has_colors only tells what the terminal can do; COLOR_PAIRS stays 0 until start_color has run,
// and pairs cannot be had before that.
bool ColoursStarted() {
  return has_colors() && COLOR_PAIRS > 0;
}

}  // namespace

CursesPainter::CursesPainter(const std::array<CursesLook, LookCount>& looks) : Drawn(looks) {
  const bool colours = ColoursStarted();
  for (std::size_t index = 0; index < LookCount; ++index) {
    if (!Drawn[index].IsOwn()) continue;
    const Colours own = ColoursOf(static_cast<Look>(index));
    Drawn[index] = CursesLook{0, colours ? own.Attributes : own.Plain};
    if (!colours) continue;
    // A pair of these colours that the screen has already serves as it is.
    int pair = find_pair(own.Foreground, own.Background);
    // Looks with the same two colours share a pair: Text allocates black on cyan, and Entry, later
    // in the loop, finds it. Only the allocation enters Borrowed, so the pair is freed once and a
    // pair of the program's never.
    if (pair < 0) {
      pair = alloc_pair(own.Foreground, own.Background);
      if (pair > 0) Borrowed.push_back(pair);
    }
    // When no pair is to be had, the look falls back to pair 0, the terminal's default colours,
    // and keeps its attributes.
    Drawn[index].Pair = pair > 0 ? pair : 0;
  }
}

CursesPainter::~CursesPainter() {
  for (int pair : Borrowed) free_pair(pair);
}

void CursesPainter::Paint(CursesWindow* window, const ScreenImage& image) const {
  for (int row = 0; row < image.Rows(); ++row) {
    for (int column = 0; column < image.Columns(); ++column) {
      const ScreenCell& cell = image.At(column, row);
      const CursesLook& look = Drawn[static_cast<std::size_t>(cell.Style)];
      const wchar_t glyph[] = {TerminalGlyph(cell.Glyph), L'\0'};
      int pair = look.Pair;
      cchar_t shown;
      // The pair goes whole through the last argument, as wide as curses
      // counts pairs.
      setcchar(&shown, glyph, static_cast<attr_t>(look.Attributes), 0, &pair);
      mvwadd_wch(window, row, column, &shown);
    }
  }
  if (image.Cursor) {
    curs_set(1);
    // Has to follow the loop, since each mvwadd_wch moves the window's cursor too.
    wmove(window, image.Cursor->Row, image.Cursor->Column);
  } else {
    curs_set(0);
  }
}

}  // namespace glosaview
