#include "effect/wait_vertical_retrace.h"

#include "effect/wait_status_bit.h"

namespace pinwheel {

void WaitVerticalRetrace(const Vga& vga) {
  WaitStatusBitRise(vga, VerticalRetraceStatusBit);
}

}  // namespace pinwheel
