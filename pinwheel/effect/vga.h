#ifndef PINWHEEL_EFFECT_VGA_H
#define PINWHEEL_EFFECT_VGA_H

#include <cstdint>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// The display hardware as the effect reaches it.
struct Vga {
  Pc& Machine;
  std::uint16_t InputStatusPort;
};

// The input status register sits above the CRT controller, whose base port
// the BIOS keeps at 0040h:0063h.
Vga ConnectVga(Pc& machine);

}  // namespace pinwheel

#endif
