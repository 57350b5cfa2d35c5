/*
 * Compares every initial point with a written-out table of steps.
 */
#include "pinwheel/effect/init_points.h"

#include <gtest/gtest.h>

namespace pinwheel {
namespace {

TEST(InitPointsTest, StartsEveryPointAtTheCentreWithItsOwnSteps) {
  // The order counts: a runs up to b - 1 before b grows, so (3, 4) is followed by (1, 5).
  constexpr std::int16_t Steps[PointCount][2] = {
      {1, 1}, {1, 2}, {1, 3}, {2, 3}, {1, 4}, {2, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 5},
      {4, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {1, 7}, {2, 7}, {3, 7}};
  Points points{};
  InitPoints(points);
  for (int i = 0; i < PointCount; ++i) {
    EXPECT_EQ(points[i], (Point{100, 99, Steps[i][0], Steps[i][1]})) << "point " << i;
  }
}

}  // namespace
}  // namespace pinwheel
