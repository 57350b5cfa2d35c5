/*
 * Finds the input status port from the CRT controller's base in the BIOS data area: 3D4h + 6 =
 * 3DAh.
 */
#include "pinwheel/effect/vga.h"

#include "pinwheel/machine/bios.h"
#include "pinwheel/machine/input_status.h"

namespace pinwheel {

Vga ConnectVga(Pc& machine) {
  const std::uint16_t crtController = machine.ReadWord(BiosDataSegment, CrtControllerPortOffset);
  return {machine, static_cast<std::uint16_t>(crtController + InputStatusPortOffset)};
}

}  // namespace pinwheel
