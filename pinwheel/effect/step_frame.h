#pragma once

#include "effect/point.h"
#include "effect/vga.h"

namespace pinwheel {

// The square's bounds: X may reach 200, Y only 199.
inline constexpr std::uint16_t MaxX = 200;
inline constexpr std::uint16_t MaxY = 199;

// Moves every point one step, bouncing at the bounds, then sets the colour
// of the drawn pixels between two vertical retraces.
void StepFrame(const Vga& vga, Points& points);

}  // namespace pinwheel
