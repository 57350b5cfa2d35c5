#pragma once

#include "effect/vga.h"

namespace pinwheel {

inline constexpr std::uint8_t BlankingStatusBit = 0x01;

// Returns at the start of a display blanking interval.
void WaitBlanking(const Vga& vga);

}  // namespace pinwheel
