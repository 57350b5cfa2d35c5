#include "display/braille_canvas.h"

#include <algorithm>

namespace pinwheel {
namespace {

constexpr int DotsPerCellX = 2;
constexpr int DotsPerCellY = 4;

struct Span {
  int First;
  int End;
};

// The source pixels that dot d of n covers along a side of the given length.
Span PixelsOfDot(int dot, int dots, int pixels) {
  const int first = dot * pixels / dots;
  return {first, std::max(first + 1, (dot + 1) * pixels / dots)};
}

Rgb BrightestPixel(const ScreenImage& image, Span xs, Span ys) {
  Rgb brightest;
  for (int y = ys.First; y < ys.End; ++y) {
    for (int x = xs.First; x < xs.End; ++x) {
      if (image.At(x, y).Brightness() > brightest.Brightness()) brightest = image.At(x, y);
    }
  }
  return brightest;
}

}  // namespace

std::uint8_t BrailleDotBit(int x, int y) {
  static constexpr std::uint8_t bits[DotsPerCellY][DotsPerCellX] = {
      {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  return bits[y][x];
}

BrailleCanvas DrawBraille(const ScreenImage& image, int columns, int rows) {
  BrailleCanvas canvas{columns, rows, std::vector<BrailleCell>(columns * rows)};
  const int dotsWide = std::min(columns * DotsPerCellX, rows * DotsPerCellY * 4 / 3);
  const int dotsHigh = dotsWide * 3 / 4;
  if (dotsWide == 0 || dotsHigh == 0) return canvas;
  const int left = (columns * DotsPerCellX - dotsWide) / 2;
  const int top = (rows * DotsPerCellY - dotsHigh) / 2;
  for (int dotY = 0; dotY < dotsHigh; ++dotY) {
    const Span ys = PixelsOfDot(dotY, dotsHigh, ScreenHeight);
    for (int dotX = 0; dotX < dotsWide; ++dotX) {
      const Rgb colour = BrightestPixel(image, PixelsOfDot(dotX, dotsWide, ScreenWidth), ys);
      if (colour.Brightness() == 0) continue;
      const int x = left + dotX;
      const int y = top + dotY;
      BrailleCell& cell = canvas.Cells[y / DotsPerCellY * columns + x / DotsPerCellX];
      cell.Dots |= BrailleDotBit(x % DotsPerCellX, y % DotsPerCellY);
      if (colour.Brightness() > cell.Colour.Brightness()) cell.Colour = colour;
    }
  }
  return canvas;
}

}  // namespace pinwheel
