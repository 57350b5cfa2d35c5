/*
 * Inverts four rotated pixels in video memory for one coordinate pair, waiting for blanking before
 * each; inverting a byte twice restores it, so the same call both draws and erases.
 */
#include "pinwheel/effect/plot_symmetric.h"

#include <array>

#include "pinwheel/effect/wait_input_status.h"
#include "pinwheel/machine/video_memory.h"

namespace pinwheel {
namespace {

void InvertPixel(const Vga& vga, std::uint16_t x, std::uint16_t y) {
  const std::uint16_t offset = PixelOffset(x, y);
  const std::uint8_t inverted = ~vga.Machine.ReadByte(VideoSegment, offset);
  vga.Machine.WriteByte(VideoSegment, offset, inverted);
}

}  // namespace

std::uint16_t PixelOffset(std::uint16_t x, std::uint16_t y) {
  return static_cast<std::uint16_t>(x + ScreenWidth * y);
}

void PlotSymmetric(const Vga& vga, std::uint16_t a, std::uint16_t b) {
  const auto u16 = [](int value) { return static_cast<std::uint16_t>(value); };
  // The casts let a coordinate below zero wrap: a = 200 makes 199 - a 65535, which PixelOffset
  // turns into 65216 plus the column.
  const std::array<std::array<std::uint16_t, 2>, 4> pixels{{
      {u16(a + 60), b},
      {u16(259 - a), u16(199 - b)},
      {u16(259 - b), a},
      {u16(b + 60), u16(199 - a)},
  }};
  for (const auto& [x, y] : pixels) {
    WaitBlanking(vga);
    InvertPixel(vga, x, y);
  }
}

void PlotSymmetric(const Vga& vga, const Point& point) {
  PlotSymmetric(vga, static_cast<std::uint16_t>(point.X), static_cast<std::uint16_t>(point.Y));
}

}  // namespace pinwheel
