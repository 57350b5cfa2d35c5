#include "glosaview/browser/window_settings.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

struct Placing {
  WindowPlace Place;
  ScreenSize Screen;
  ScreenArea Expected;
};

// Where the window stands and how large, on screens of several sizes.
TEST(WindowAreaTest, TakesItsPlaceCutToTheScreen) {
  const Placing cases[] = {
      // The default: two columns and a row all round.
      {{2, 1, 0, 0}, {80, 24}, {2, 1, 76, 22}},
      {{2, 1, 0, 0}, {40, 10}, {2, 1, 36, 8}},
      {{0, 0, 0, 0}, {80, 24}, {0, 0, 80, 24}},
      {{10, 5, 40, 12}, {80, 24}, {10, 5, 40, 12}},
      // Past the edge: cut to the screen; beyond it: its last cell.
      {{70, 20, 40, 12}, {80, 24}, {70, 20, 10, 4}},
      {{90, 30, 40, 12}, {80, 24}, {79, 23, 1, 1}},
      {{-3, -1, 20, 5}, {80, 24}, {0, 0, 20, 5}},
      // A margin wider than the screen still leaves a cell.
      {{50, 1, 0, 0}, {80, 24}, {50, 1, 1, 22}},
  };
  for (const Placing& placing : cases) {
    const ScreenArea area = WindowArea(placing.Place, placing.Screen);
    EXPECT_EQ(area.Column, placing.Expected.Column) << placing.Place.Column;
    EXPECT_EQ(area.Row, placing.Expected.Row) << placing.Place.Row;
    EXPECT_EQ(area.Width, placing.Expected.Width) << placing.Place.Column;
    EXPECT_EQ(area.Height, placing.Expected.Height) << placing.Place.Row;
  }
}

}  // namespace
}  // namespace glosaview
