#ifndef PINWHEEL_MACHINE_INPUT_STATUS_H
#define PINWHEEL_MACHINE_INPUT_STATUS_H

#include <cstdint>

namespace pinwheel {

// The VGA's input status register sits 6 ports above the CRT controller's
// base port.
inline constexpr std::uint16_t InputStatusPortOffset = 6;

// Its bits: the display is blanking (not showing pixels), the beam is in the
// vertical retrace.
inline constexpr std::uint8_t DisplayBlankingBit = 0x01;
inline constexpr std::uint8_t VerticalRetraceBit = 0x08;

}  // namespace pinwheel

#endif
