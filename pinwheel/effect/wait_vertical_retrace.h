#pragma once

#include "effect/vga.h"

namespace pinwheel {

inline constexpr std::uint8_t VerticalRetraceStatusBit = 0x08;

// Returns at the start of a vertical retrace.
void WaitVerticalRetrace(const Vga& vga);

}  // namespace pinwheel
