#include "display/screen_image.h"

namespace pinwheel {

std::uint8_t ExpandComponent(std::uint8_t sixBits) {
  return static_cast<std::uint8_t>(sixBits << 2 | sixBits >> 4);
}

Rgb ExpandColour(const DacEntry& entry) {
  return {ExpandComponent(entry.Red), ExpandComponent(entry.Green), ExpandComponent(entry.Blue)};
}

ScreenImage TakeScreenImage(const Pc& machine) {
  ScreenImage image{std::vector<Rgb>(ScreenWidth * ScreenHeight)};
  if (machine.VideoMode() != GraphicsMode) return image;
  std::array<Rgb, 256> colours;
  for (int index = 0; index < 256; ++index) {
    colours[index] = ExpandColour(machine.Palette().Entry(static_cast<std::uint8_t>(index)));
  }
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    image.Pixels[i] = colours[machine.Video()[i]];
  }
  return image;
}

}  // namespace pinwheel
