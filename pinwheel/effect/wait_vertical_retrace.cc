/*
 * Waits for a fresh rise of the retrace bit, so a second call straight after waits a whole frame.
 */
#include "pinwheel/effect/wait_vertical_retrace.h"

#include "pinwheel/effect/wait_status_bit.h"
#include "pinwheel/machine/input_status.h"

namespace pinwheel {

void WaitVerticalRetrace(const Vga& vga) {
  WaitStatusBitRise(vga, VerticalRetraceBit);
}

}  // namespace pinwheel
