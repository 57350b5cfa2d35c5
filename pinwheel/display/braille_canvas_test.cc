/*
 * Checks how DrawBraille turns a screen image into cells that hold a dot pattern and one colour
 * each. The tests paint a black or white picture, draw it at a given size in cells, and judge the
 * canvas by its number of lit dots or by single cells.
 */
#include "pinwheel/display/braille_canvas.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pinwheel {
namespace {

ScreenImage BlackScreen() {
  return {std::vector<Rgb>(ScreenWidth * ScreenHeight)};
}

int LitDots(const BrailleCanvas& canvas) {
  int dots = 0;
  // Each bit of Dots is one dot, so a full cell, 0xFF, adds 8.
  for (const BrailleCell& cell : canvas.Cells) dots += __builtin_popcount(cell.Dots);
  return dots;
}

struct Size {
  int Columns;
  int Rows;
  friend void PrintTo(const Size& size, std::ostream* out) {
    *out << size.Columns << "x" << size.Rows;
  }
};

class BrailleScalingTest : public testing::TestWithParam<Size> {};

// Any single pixel, however small the terminal, shows as one dot.
TEST_P(BrailleScalingTest, KeepsEveryLitPixel) {
  const Size size = GetParam();
  const Rgb colour{200, 10, 90};
  // On 20 x 6 cells a 4:3 picture has 32 x 24 dots, so a dot covers about 10 x 8 pixels and plain
  // sampling would miss some of these points.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{
           {0, 0}, {319, 199}, {160, 99}, {259, 0}, {60, 199}, {1, 198}, {318, 1}}) {
    ScreenImage image = BlackScreen();
    image.Pixels[y * ScreenWidth + x] = colour;
    const BrailleCanvas canvas = DrawBraille(image, size.Columns, size.Rows);
    // More than one dot is allowed, since on 400 x 200 cells a pixel is larger than a dot.
    EXPECT_GE(LitDots(canvas), 1) << x << "," << y << " on " << size.Columns << "x" << size.Rows;
    for (const BrailleCell& cell : canvas.Cells) {
      if (cell.Dots != 0) {
        EXPECT_EQ(cell.Colour, colour);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TerminalSizes, BrailleScalingTest,
                         testing::Values(Size{80, 24}, Size{20, 6}, Size{132, 43}, Size{160, 30},
                                         Size{200, 90}, Size{400, 200}));

TEST(BrailleCanvasTest, FitsTheFourToThreeShapeAndCentresIt) {
  ScreenImage white{std::vector<Rgb>(ScreenWidth * ScreenHeight, Rgb{255, 255, 255})};
  // 80 x 24 cells are 160 x 96 dots: the picture is 128 x 96, 16 dots from
  // each side.
  const BrailleCanvas canvas = DrawBraille(white, 80, 24);
  EXPECT_EQ(LitDots(canvas), 128 * 96);
  // A cell is two dots wide, so the 16 dot margin fills columns 0 to 7.
  EXPECT_EQ(canvas.At(7, 0).Dots, 0);
  EXPECT_EQ(canvas.At(8, 0).Dots, 0xFF);
  EXPECT_EQ(canvas.At(71, 23).Dots, 0xFF);
  EXPECT_EQ(canvas.At(72, 23).Dots, 0);
}

TEST(BrailleCanvasTest, CellTakesTheColourOfItsBrightestDot) {
  ScreenImage image = BlackScreen();
  image.Pixels[0] = Rgb{10, 10, 10};
  image.Pixels[1] = Rgb{0, 250, 0};
  const BrailleCanvas canvas = DrawBraille(image, 10, 3);
  bool found = false;
  for (const BrailleCell& cell : canvas.Cells) {
    if (cell.Dots != 0) {
      EXPECT_EQ(cell.Colour, (Rgb{0, 250, 0}));
      found = true;
    }
  }
  // Without this the loop would also pass on a blank canvas.
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace pinwheel
