#ifndef PINWHEEL_EFFECT_SET_DAC_COLOR_H
#define PINWHEEL_EFFECT_SET_DAC_COLOR_H

#include <cstdint>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Writes the colour's index to the DAC's write-index port, then its three
// components to the data port.
void SetDacColor(Pc& machine, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue);

}  // namespace pinwheel

#endif
