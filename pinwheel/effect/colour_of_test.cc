/*
 * Checks ColourOf at chosen coordinates on both sides of 100 and its bounds from 0 to 200.
 */
#include "pinwheel/effect/colour_of.h"

#include <gtest/gtest.h>

namespace pinwheel {
namespace {

TEST(ColourOfTest, IsBrightestAtTheMiddleAndHalvesTheDistanceDownwards) {
  // Halving drops the remainder: 103 is 3 away, 3 / 2 = 1, so it gets 62 just like 98.
  const std::pair<std::int16_t, int> cases[] = {{100, 63}, {99, 63}, {101, 63}, {98, 62},
                                                {103, 62}, {50, 38}, {0, 13},   {200, 13}};
  for (const auto& [v, colour] : cases) EXPECT_EQ(ColourOf(v), colour) << "v = " << v;
}

TEST(ColourOfTest, StaysWithin13And63OverTheSquare) {
  for (std::int16_t v = 0; v <= 200; ++v) {
    EXPECT_GE(ColourOf(v), 13) << v;
    EXPECT_LE(ColourOf(v), 63) << v;
  }
}

}  // namespace
}  // namespace pinwheel
