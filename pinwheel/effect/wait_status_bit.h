#ifndef PINWHEEL_EFFECT_WAIT_STATUS_BIT_H
#define PINWHEEL_EFFECT_WAIT_STATUS_BIT_H

#include <cstdint>

#include "pinwheel/effect/vga.h"

namespace pinwheel {

// Reads the input status register until the bit is clear, then until it is
// set: returns at the start of the interval the bit marks.
void WaitStatusBitRise(const Vga& vga, std::uint8_t bit);

}  // namespace pinwheel

#endif
