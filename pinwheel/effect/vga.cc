#include "effect/vga.h"

namespace pinwheel {

Vga ConnectVga(Pc& machine) {
  const std::uint16_t crtController = machine.ReadWord(BiosDataSegment, CrtControllerPortOffset);
  return {machine, static_cast<std::uint16_t>(crtController + 6)};
}

}  // namespace pinwheel
