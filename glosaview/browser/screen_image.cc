/*
 * Keeps a grid of styled cells in one row-major vector whose size is fixed at construction. Cell
 * writes go through Put, which drops positions outside the grid, so Write and Fill need no range
 * checks of their own. At has no such check: its column and row must lie inside the grid.
 */
#include "glosaview/browser/screen_image.h"

#include <algorithm>

#include "common/utf8.h"

namespace glosaview {

ScreenImage::ScreenImage(int columns, int rows, Look fill)
    : Width(std::max(columns, 0)),
      Height(std::max(rows, 0)),
      Cells(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height),
            ScreenCell{U' ', fill}) {}

const ScreenCell& ScreenImage::At(int column, int row) const {
  return Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Width) +
               static_cast<std::size_t>(column)];
}

void ScreenImage::Put(int column, int row, char32_t glyph, Look style) {
  if (column < 0 || column >= Width || row < 0 || row >= Height) return;
  Cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(Width) +
        static_cast<std::size_t>(column)] = ScreenCell{glyph, style};
}

int ScreenImage::Write(int column, int row, std::u32string_view text, Look style, int limit) {
  const int end = std::min(limit, Width);
  int written = 0;
  for (char32_t glyph : text) {
    if (column + written >= end) break;
    Put(column + written, row, glyph, style);
    ++written;
  }
  // Counts the cells stepped over, also those Put dropped: five glyphs from column -2 with limit 3
  // give 5, though only three are drawn.
  return written;
}

void ScreenImage::Fill(int column, int row, int count, char32_t glyph, Look style) {
  for (int i = 0; i < count; ++i) Put(column + i, row, glyph, style);
}

std::string ScreenImage::RowText(int row) const {
  std::string text;
  for (int column = 0; column < Width; ++column) common::AppendUtf8(text, At(column, row).Glyph);
  return text;
}

}  // namespace glosaview
