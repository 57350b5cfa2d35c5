#ifndef PINWHEEL_EFFECT_PLOT_SYMMETRIC_H
#define PINWHEEL_EFFECT_PLOT_SYMMETRIC_H

#include <cstdint>

#include "pinwheel/effect/point.h"
#include "pinwheel/effect/vga.h"

namespace pinwheel {

// The byte of pixel (x, y) in video memory, in 16-bit arithmetic: rows just
// outside the screen wrap within the 64 KB window.
std::uint16_t PixelOffset(std::uint16_t x, std::uint16_t y);

// Inverts the four pixels of (a, b) under the quarter turns about the centre
// of the square at columns 60 to 259, each once the display blanks.
void PlotSymmetric(const Vga& vga, std::uint16_t a, std::uint16_t b);

// PlotSymmetric (X, Y) of the point.
void PlotSymmetric(const Vga& vga, const Point& point);

}  // namespace pinwheel

#endif
