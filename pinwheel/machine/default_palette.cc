#include "pinwheel/machine/default_palette.h"

#include <cstddef>

namespace pinwheel {
namespace {

constexpr std::array<DacEntry, 16> CgaColours{{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};

constexpr std::array<std::uint8_t, 16> GreyLevels{0,  5,  8,  11, 14, 17, 20, 24,
                                                  28, 32, 36, 40, 45, 50, 56, 63};

// Five component levels from the weakest to the strongest of one wheel; a
// wheel steps one component at a time between them.
using WheelLevels = std::array<std::uint8_t, 5>;

// Intensities high, medium and low, each at high, medium and low saturation.
constexpr std::array<WheelLevels, 9> Wheels{{
    {0, 16, 31, 47, 63},
    {31, 39, 47, 55, 63},
    {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},
    {14, 17, 21, 24, 28},
    {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},
    {8, 10, 12, 14, 16},
    {11, 12, 13, 15, 16},
}};

constexpr std::size_t HuesPerWheel = 24;

// The hue walk blue, magenta, red, yellow, green, cyan and back towards blue:
// each sextant moves one component, rising or falling, over four steps.
DacEntry WheelColour(const WheelLevels& levels, std::size_t hue) {
  const std::size_t sextant = hue / 4;
  const std::size_t step = hue % 4;
  const std::uint8_t low = levels.front();
  const std::uint8_t high = levels.back();
  const std::uint8_t rising = levels[step];
  const std::uint8_t falling = levels[4 - step];
  switch (sextant) {
    case 0:
      return {rising, low, high};
    case 1:
      return {high, low, falling};
    case 2:
      return {high, rising, low};
    case 3:
      return {falling, high, low};
    case 4:
      return {low, high, rising};
    default:
      return {low, falling, high};
  }
}

DacTable BuildDefaultPalette() {
  DacTable table{};
  std::size_t next = 0;
  for (const DacEntry& colour : CgaColours) table[next++] = colour;
  for (std::uint8_t grey : GreyLevels) table[next++] = {grey, grey, grey};
  for (const WheelLevels& wheel : Wheels) {
    for (std::size_t hue = 0; hue < HuesPerWheel; ++hue) table[next++] = WheelColour(wheel, hue);
  }
  return table;  // the last 8 entries stay black
}

}  // namespace

const DacTable& DefaultPalette() {
  static const DacTable table = BuildDefaultPalette();
  return table;
}

}  // namespace pinwheel
