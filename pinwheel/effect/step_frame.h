#ifndef PINWHEEL_EFFECT_STEP_FRAME_H
#define PINWHEEL_EFFECT_STEP_FRAME_H

#include "pinwheel/effect/point.h"
#include "pinwheel/effect/vga.h"

namespace pinwheel {

// The palette entry of every drawn pixel.
inline constexpr std::uint8_t DrawColourIndex = 255;

// The square's bounds: X may reach 200, Y only 199.
inline constexpr std::uint16_t MaxX = 200;
inline constexpr std::uint16_t MaxY = 199;

// Moves every point one step, bouncing at the bounds, then sets the colour
// of the drawn pixels between two vertical retraces.
void StepFrame(const Vga& vga, Points& points);

}  // namespace pinwheel

#endif
