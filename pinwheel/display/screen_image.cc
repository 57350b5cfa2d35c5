/*
 * Turns video memory and palette into RGB pixels; outside the graphics mode the picture is all
 * black.
 */
#include "pinwheel/display/screen_image.h"

#include <algorithm>

namespace pinwheel {

std::uint8_t ExpandComponent(std::uint8_t sixBits) {
  // Repeating the top two bits at the bottom spans the full range: 0 stays 0, 63 becomes 255.
  return static_cast<std::uint8_t>(sixBits << 2 | sixBits >> 4);
}

Rgb ExpandColour(const DacEntry& entry) {
  return {ExpandComponent(entry.Red), ExpandComponent(entry.Green), ExpandComponent(entry.Blue)};
}

void TakeScreenImage(const Pc& machine, ScreenImage& image) {
  image.Pixels.resize(ScreenPixels);
  if (machine.VideoMode() != GraphicsMode) {
    std::fill(image.Pixels.begin(), image.Pixels.end(), Rgb{});
    return;
  }
  // The palette is expanded once, so each pixel costs only a table lookup.
  std::array<Rgb, DacEntryCount> colours;
  for (int index = 0; index < DacEntryCount; ++index) {
    colours[index] = ExpandColour(machine.Palette().Entry(static_cast<std::uint8_t>(index)));
  }
  const std::uint8_t* bytes = machine.Video().data();
  Rgb* pixels = image.Pixels.data();
  for (int i = 0; i < ScreenPixels; ++i) pixels[i] = colours[bytes[i]];
}

ScreenImage TakeScreenImage(const Pc& machine) {
  ScreenImage image;
  TakeScreenImage(machine, image);
  return image;
}

}  // namespace pinwheel
