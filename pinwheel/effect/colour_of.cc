/*
 * Turns the distance from 100 into brightness: 50 gives 63 - 25 = 38.
 */
#include "pinwheel/effect/colour_of.h"

#include <cstdlib>

namespace pinwheel {

std::uint8_t ColourOf(std::int16_t v) {
  const int distance = std::abs(100 - v);
  return static_cast<std::uint8_t>(63 - distance / 2);
}

}  // namespace pinwheel
