#ifndef PINWHEEL_EFFECT_DRAW_ALL_H
#define PINWHEEL_EFFECT_DRAW_ALL_H

#include "pinwheel/effect/point.h"
#include "pinwheel/effect/vga.h"

namespace pinwheel {

// Plots every point; a second call removes them again.
void DrawAll(const Vga& vga, const Points& points);

}  // namespace pinwheel

#endif
