/*
 * Stores components in red, green, blue order; the third moves the index on, which wraps from 255
 * to 0 as a byte.
 */
#include "pinwheel/machine/dac.h"

namespace pinwheel {

void Dac::WriteIndex(std::uint8_t index) {
  Index = index;
  Component = 0;
}

void Dac::WriteData(std::uint8_t component) {
  // Only six bits are kept: 40h is stored as 0.
  const std::uint8_t value = component & 0x3F;
  DacEntry& entry = Table[Index];
  switch (Component) {
    case 0:
      entry.Red = value;
      break;
    case 1:
      entry.Green = value;
      break;
    default:
      entry.Blue = value;
      break;
  }
  if (++Component == 3) {
    Component = 0;
    ++Index;
  }
}

}  // namespace pinwheel
