/*
 * Waits for the blanking bit to rise, passing over an interval already under way.
 */
#include "pinwheel/effect/wait_blanking.h"

#include "pinwheel/effect/wait_status_bit.h"
#include "pinwheel/machine/input_status.h"

namespace pinwheel {

void WaitBlanking(const Vga& vga) {
  WaitStatusBitRise(vga, DisplayBlankingBit);
}

}  // namespace pinwheel
