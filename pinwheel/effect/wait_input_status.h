#ifndef PINWHEEL_EFFECT_WAIT_INPUT_STATUS_H
#define PINWHEEL_EFFECT_WAIT_INPUT_STATUS_H

#include "pinwheel/effect/vga.h"

namespace pinwheel {

// The waits on the display's input status register: each reads it until its
// bit is clear, then until it is set, and so returns at the start of the
// interval the bit marks.

// Returns at the start of a display blanking interval.
void WaitBlanking(const Vga& vga);

// Returns at the start of a vertical retrace.
void WaitVerticalRetrace(const Vga& vga);

}  // namespace pinwheel

#endif
