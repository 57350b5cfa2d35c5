#include "pinwheel/effect/step_frame.h"

#include "pinwheel/effect/colour_of.h"
#include "pinwheel/effect/plot_symmetric.h"
#include "pinwheel/effect/set_dac_color.h"
#include "pinwheel/effect/wait_input_status.h"

namespace pinwheel {
namespace {

std::int16_t Add16(std::int16_t a, std::int16_t b) {
  return static_cast<std::int16_t>(a + b);
}

// A coordinate past its bound, or below zero, which reads as a large
// unsigned number, turns its step round and goes back to where it was.
void Bounce(std::int16_t& coordinate, std::int16_t& step, std::uint16_t bound) {
  if (static_cast<std::uint16_t>(coordinate) <= bound) return;
  step = static_cast<std::int16_t>(-step);
  coordinate = Add16(coordinate, step);
}

void MovePoint(const Vga& vga, Point& point) {
  PlotSymmetric(vga, point);
  point.X = Add16(point.X, point.StepX);
  point.Y = Add16(point.Y, point.StepY);
  Bounce(point.X, point.StepX, MaxX);
  Bounce(point.Y, point.StepY, MaxY);
  PlotSymmetric(vga, point);
}

}  // namespace

void StepFrame(const Vga& vga, Points& points) {
  for (Point& point : points) MovePoint(vga, point);
  WaitVerticalRetrace(vga);
  SetDacColor(vga.Machine, DrawColourIndex, ColourOf(points[0].X), ColourOf(points[3].X),
              ColourOf(points[6].X));
  WaitVerticalRetrace(vga);
}

}  // namespace pinwheel
