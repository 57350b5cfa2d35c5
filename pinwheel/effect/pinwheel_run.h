#ifndef PINWHEEL_EFFECT_PINWHEEL_RUN_H
#define PINWHEEL_EFFECT_PINWHEEL_RUN_H

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// The whole program: set-up, one frame after another until a key is waiting,
// then the clean-up back to text mode.
void RunPinwheel(Pc& machine);

}  // namespace pinwheel

#endif
