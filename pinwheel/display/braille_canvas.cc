#include "pinwheel/display/braille_canvas.h"

#include <algorithm>

namespace pinwheel {
namespace {

constexpr int DotsPerCellX = 2;
constexpr int DotsPerCellY = 4;

struct Span {
  int First;
  int End;
};

// For each pixel along a side, the dots that show it: dot d of n covers
// pixels d * pixels / n up to, without, (d + 1) * pixels / n, and at least
// the first of them, so every pixel has one dot or more.
std::vector<Span> DotsOfPixels(int dots, int pixels) {
  std::vector<Span> spans(pixels, Span{dots, 0});
  for (int dot = 0; dot < dots; ++dot) {
    const int first = dot * pixels / dots;
    const int end = std::max(first + 1, (dot + 1) * pixels / dots);
    for (int pixel = first; pixel < end; ++pixel) {
      spans[pixel].First = std::min(spans[pixel].First, dot);
      spans[pixel].End = std::max(spans[pixel].End, dot + 1);
    }
  }
  return spans;
}

}  // namespace

std::uint8_t BrailleDotBit(int x, int y) {
  static constexpr std::uint8_t Bits[DotsPerCellY][DotsPerCellX] = {
      {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
  return Bits[y][x];
}

BrailleCanvas DrawBraille(const ScreenImage& image, int columns, int rows) {
  BrailleCanvas canvas{columns, rows, std::vector<BrailleCell>(columns * rows)};
  const int dotsWide = std::min(columns * DotsPerCellX, rows * DotsPerCellY * 4 / 3);
  const int dotsHigh = dotsWide * 3 / 4;
  if (dotsWide == 0 || dotsHigh == 0) return canvas;
  const int left = (columns * DotsPerCellX - dotsWide) / 2;
  const int top = (rows * DotsPerCellY - dotsHigh) / 2;
  const std::vector<Span> dotColumns = DotsOfPixels(dotsWide, ScreenWidth);
  const std::vector<Span> dotRows = DotsOfPixels(dotsHigh, ScreenHeight);
  const auto light = [&](int x, int y, const Rgb& colour) {
    BrailleCell& cell = canvas.Cells[y / DotsPerCellY * columns + x / DotsPerCellX];
    cell.Dots |= BrailleDotBit(x % DotsPerCellX, y % DotsPerCellY);
    if (colour.Brightness() > cell.Colour.Brightness()) cell.Colour = colour;
  };
  // The screen is mostly black: only lit pixels are followed to their dots.
  for (int pixelY = 0; pixelY < ScreenHeight; ++pixelY) {
    const Rgb* row = &image.At(0, pixelY);
    for (int pixelX = 0; pixelX < ScreenWidth; ++pixelX) {
      if (row[pixelX].Brightness() == 0) continue;
      for (int dotY = dotRows[pixelY].First; dotY < dotRows[pixelY].End; ++dotY) {
        for (int dotX = dotColumns[pixelX].First; dotX < dotColumns[pixelX].End; ++dotX) {
          light(left + dotX, top + dotY, row[pixelX]);
        }
      }
    }
  }
  return canvas;
}

}  // namespace pinwheel
