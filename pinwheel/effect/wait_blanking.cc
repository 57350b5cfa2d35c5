#include "effect/wait_blanking.h"

#include "effect/wait_status_bit.h"

namespace pinwheel {

void WaitBlanking(const Vga& vga) {
  WaitStatusBitRise(vga, BlankingStatusBit);
}

}  // namespace pinwheel
