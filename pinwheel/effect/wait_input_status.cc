/*
 * Polls the input status port until one bit goes from clear to set.
 */
#include "pinwheel/effect/wait_input_status.h"

#include <cstdint>

#include "pinwheel/machine/input_status.h"

namespace pinwheel {
namespace {

void WaitStatusBitRise(const Vga& vga, std::uint8_t bit) {
  // Without this loop, a call made while the bit is already set would return at once, partway
  // through the interval.
  while ((vga.Machine.In(vga.InputStatusPort) & bit) != 0) {
  }
  while ((vga.Machine.In(vga.InputStatusPort) & bit) == 0) {
  }
}

}  // namespace

void WaitBlanking(const Vga& vga) {
  WaitStatusBitRise(vga, DisplayBlankingBit);
}

void WaitVerticalRetrace(const Vga& vga) {
  WaitStatusBitRise(vga, VerticalRetraceBit);
}

}  // namespace pinwheel
