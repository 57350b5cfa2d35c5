#include "machine/dac.h"

namespace pinwheel {

void Dac::WriteIndex(std::uint8_t index) {
  Index_ = index;
  Component_ = 0;
}

void Dac::WriteData(std::uint8_t component) {
  const std::uint8_t value = component & 0x3F;
  DacEntry& entry = Entries_[Index_];
  switch (Component_) {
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
  if (++Component_ == 3) {
    Component_ = 0;
    ++Index_;
  }
}

}  // namespace pinwheel
