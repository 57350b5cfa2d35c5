/*
 * Hands each point to PlotSymmetric, whose inversions make drawing and erasing the same operation.
 */
#include "pinwheel/effect/draw_all.h"

#include "pinwheel/effect/plot_symmetric.h"

namespace pinwheel {

void DrawAll(const Vga& vga, const Points& points) {
  for (const Point& point : points) PlotSymmetric(vga, point);
}

}  // namespace pinwheel
