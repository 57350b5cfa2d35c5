#ifndef PINWHEEL_MACHINE_DEFAULT_PALETTE_H
#define PINWHEEL_MACHINE_DEFAULT_PALETTE_H

#include "pinwheel/machine/dac.h"

namespace pinwheel {

// The colour table that the BIOS loads when it sets a 256-colour mode:
// 16 CGA colours, 16 grey levels, nine wheels of 24 hues (three intensities,
// each at three saturations), then 8 black entries.
const DacTable& DefaultPalette();

}  // namespace pinwheel

#endif
