#ifndef PINWHEEL_DISPLAY_SCREEN_IMAGE_H
#define PINWHEEL_DISPLAY_SCREEN_IMAGE_H

#include <cstdint>
#include <vector>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

struct Rgb {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  int Brightness() const { return Red + Green + Blue; }
};

// The 320 x 200 screen in 8-bit colour, row by row.
struct ScreenImage {
  std::vector<Rgb> Pixels;
  const Rgb& At(int x, int y) const { return Pixels[y * ScreenWidth + x]; }
  friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

// A 6-bit DAC component as 8 bits, its top bits repeated below: 63 is 255.
std::uint8_t ExpandComponent(std::uint8_t sixBits);

Rgb ExpandColour(const DacEntry& entry);

// What the monitor shows: each byte of the screen through the DAC in mode
// 13h; black in text mode, whose character screen is not emulated.
ScreenImage TakeScreenImage(const Pc& machine);

// The same into an image kept from earlier, which saves a display a fresh
// allocation at every retrace.
void TakeScreenImage(const Pc& machine, ScreenImage& image);

}  // namespace pinwheel

#endif
