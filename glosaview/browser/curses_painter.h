#ifndef GLOSAVIEW_BROWSER_CURSES_PAINTER_H
#define GLOSAVIEW_BROWSER_CURSES_PAINTER_H

#include <array>
#include <vector>

#include "glosaview/browser/curses_window.h"
#include "glosaview/browser/screen_image.h"
#include "glosaview/browser/window_settings.h"

namespace glosaview {

// Draws the browser's cells into a window of curses, each look in the
// program's colours where it gave them, and in the colours of a text-mode
// help window otherwise: black on cyan, references yellow, the chosen one
// on blue, the status line black on grey. The window's own colours take
// colour pairs that curses finds unused (so that no pair of the program's
// changes), given back when the object ends; without colours started on
// the screen, they are attributes alone.
class CursesPainter {
 public:
  explicit CursesPainter(const std::array<CursesLook, LookCount>& looks);
  ~CursesPainter();
  CursesPainter(const CursesPainter&) = delete;
  CursesPainter& operator=(const CursesPainter&) = delete;

  // Every cell of the image into the window, from its top left corner; the
  // window's cursor where the image has one, and curses' cursor shown there
  // and hidden otherwise.
  void Paint(CursesWindow* window, const ScreenImage& image) const;

 private:
  std::array<CursesLook, LookCount> Drawn{};
  std::vector<int> Borrowed;
};

}  // namespace glosaview

#endif
