/*
 * Polls until the bit clears and then sets, so a call made mid-interval waits for the next one.
 */
#include "pinwheel/effect/wait_status_bit.h"

namespace pinwheel {

void WaitStatusBitRise(const Vga& vga, std::uint8_t bit) {
  while ((vga.Machine.In(vga.InputStatusPort) & bit) != 0) {
  }
  while ((vga.Machine.In(vga.InputStatusPort) & bit) == 0) {
  }
}

}  // namespace pinwheel
