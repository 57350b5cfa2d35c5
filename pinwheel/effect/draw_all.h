#pragma once

#include "effect/point.h"
#include "effect/vga.h"

namespace pinwheel {

// Plots every point; a second call removes them again.
void DrawAll(const Vga& vga, const Points& points);

}  // namespace pinwheel
