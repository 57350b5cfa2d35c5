/*
 * Gives the points a common start and distinct steps.
 */
#include "pinwheel/effect/init_points.h"

namespace pinwheel {

void InitPoints(Points& points) {
  std::int16_t a = 1;
  std::int16_t b = 1;
  for (Point& point : points) {
    point = {100, 99, a, b};
    ++a;
    // After (1, 1), a = 2 exceeds b, giving (1, 2); then a = 2 reaches b, giving (1, 3).
    if (a >= b) {
      a = 1;
      ++b;
    }
  }
}

}  // namespace pinwheel
