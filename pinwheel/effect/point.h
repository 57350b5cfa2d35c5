/*
 * Keeps each moving point as a signed 16-bit position and step, with all of them in one fixed-size
 * array.
 */
#ifndef PINWHEEL_EFFECT_POINT_H
#define PINWHEEL_EFFECT_POINT_H

#include <array>
#include <cstdint>

namespace pinwheel {

struct Point {
  std::int16_t X;
  std::int16_t Y;
  std::int16_t StepX;
  std::int16_t StepY;
  friend bool operator==(const Point&, const Point&) = default;
};

inline constexpr int PointCount = 19;
using Points = std::array<Point, PointCount>;

}  // namespace pinwheel

#endif
