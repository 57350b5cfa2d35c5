/*
 * Sets one palette entry through the ports; the index must go first, since it restarts the
 * component count at red.
 */
#include "pinwheel/effect/set_dac_color.h"

#include "pinwheel/machine/dac.h"

namespace pinwheel {

void SetDacColor(Pc& machine, std::uint8_t index, std::uint8_t red, std::uint8_t green,
                 std::uint8_t blue) {
  machine.Out(DacWriteIndexPort, index);
  machine.Out(DacDataPort, red);
  machine.Out(DacDataPort, green);
  machine.Out(DacDataPort, blue);
}

}  // namespace pinwheel
