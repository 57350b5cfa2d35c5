#ifndef PINWHEEL_DISPLAY_BRAILLE_CANVAS_H
#define PINWHEEL_DISPLAY_BRAILLE_CANVAS_H

#include <cstdint>
#include <vector>

#include "pinwheel/display/screen_image.h"

namespace pinwheel {

// One character cell of braille: 2 x 4 dots, all in one colour.
struct BrailleCell {
  std::uint8_t Dots = 0;
  Rgb Colour;
  friend bool operator==(const BrailleCell&, const BrailleCell&) = default;
};

struct BrailleCanvas {
  int Columns = 0;
  int Rows = 0;
  std::vector<BrailleCell> Cells;
  const BrailleCell& At(int column, int row) const { return Cells[row * Columns + column]; }
  friend bool operator==(const BrailleCanvas&, const BrailleCanvas&) = default;
};

// The braille bit of the dot at (x, y) within its cell.
std::uint8_t BrailleDotBit(int x, int y);

// Draws the screen with the 4:3 shape of a monitor, as large as it fits in
// the cells and centred. Braille dots are about square. When dots are fewer
// than pixels, a dot is lit when any pixel it covers is, so no lit pixel is
// lost; each cell takes the colour of the brightest pixel among its dots.
BrailleCanvas DrawBraille(const ScreenImage& image, int columns, int rows);

}  // namespace pinwheel

#endif
