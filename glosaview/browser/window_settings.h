#ifndef GLOSAVIEW_BROWSER_WINDOW_SETTINGS_H
#define GLOSAVIEW_BROWSER_WINDOW_SETTINGS_H

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/browser/browser.h"
#include "glosaview/browser/screen_image.h"
#include "glosaview/reader/text_language.h"

namespace glosaview {

// How a look is drawn, in the program's terms: a colour pair of curses and
// its attributes (A_BOLD...). Both 0: the window's own look.
struct CursesLook {
  int Pair = 0;
  unsigned long Attributes = 0;
  bool IsOwn() const { return Pair == 0 && Attributes == 0; }
};

// The first column and row, and the size; a size of 0 takes what is left of
// the screen less the same margin on the other side.
struct WindowPlace {
  int Column = 2;
  int Row = 1;
  int Columns = 0;
  int Rows = 0;
};

// What a program asks of its help window.
struct WindowSettings {
  WindowPlace Place;
  // By Look.
  std::array<CursesLook, LookCount> Looks{};
  // Keys, as wget_wch gives them, that close the window as F1 does.
  std::vector<int> CloseKeys;
  std::optional<std::u32string> StatusText;
  // Of the window's texts, whatever the thread's language.
  TextLanguage Language = TextLanguage::French;
};

// The window's cells on a screen of that size: at its place, cut to the
// screen, and at least one cell that the screen holds.
ScreenArea WindowArea(const WindowPlace& place, ScreenSize screen);

}  // namespace glosaview

#endif
