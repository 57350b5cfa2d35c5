#ifndef PINWHEEL_EFFECT_WAIT_BLANKING_H
#define PINWHEEL_EFFECT_WAIT_BLANKING_H

#include "pinwheel/effect/vga.h"

namespace pinwheel {

// Returns at the start of a display blanking interval.
void WaitBlanking(const Vga& vga);

}  // namespace pinwheel

#endif
