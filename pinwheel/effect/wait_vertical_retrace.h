#ifndef PINWHEEL_EFFECT_WAIT_VERTICAL_RETRACE_H
#define PINWHEEL_EFFECT_WAIT_VERTICAL_RETRACE_H

#include "pinwheel/effect/vga.h"

namespace pinwheel {

// Returns at the start of a vertical retrace.
void WaitVerticalRetrace(const Vga& vga);

}  // namespace pinwheel

#endif
