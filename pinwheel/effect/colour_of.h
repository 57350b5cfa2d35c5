#ifndef PINWHEEL_EFFECT_COLOUR_OF_H
#define PINWHEEL_EFFECT_COLOUR_OF_H

#include <cstdint>

namespace pinwheel {

// A 6-bit colour component that is brightest when the coordinate is at the
// middle of the square: 63 - |100 - v| / 2.
std::uint8_t ColourOf(std::int16_t v);

}  // namespace pinwheel

#endif
