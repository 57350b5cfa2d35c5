/*
 * Checks the default palette where its blocks meet and at the corners of the first hue wheel, then
 * that greys rise and components fit six bits.
 */
#include "pinwheel/machine/default_palette.h"

#include <gtest/gtest.h>

namespace pinwheel {
namespace {

TEST(DefaultPaletteTest, HasTheStandardLayout) {
  const DacTable& palette = DefaultPalette();
  EXPECT_EQ(palette[0], (DacEntry{0, 0, 0}));
  EXPECT_EQ(palette[6], (DacEntry{42, 21, 0}));
  EXPECT_EQ(palette[15], (DacEntry{63, 63, 63}));
  EXPECT_EQ(palette[16], (DacEntry{0, 0, 0}));
  EXPECT_EQ(palette[31], (DacEntry{63, 63, 63}));
  // The first wheel starts at 16 + 16 = 32 and reaches a new corner hue every four entries.
  EXPECT_EQ(palette[32], (DacEntry{0, 0, 63}));
  EXPECT_EQ(palette[36], (DacEntry{63, 0, 63}));
  EXPECT_EQ(palette[40], (DacEntry{63, 0, 0}));
  EXPECT_EQ(palette[44], (DacEntry{63, 63, 0}));
  EXPECT_EQ(palette[48], (DacEntry{0, 63, 0}));
  EXPECT_EQ(palette[52], (DacEntry{0, 63, 63}));
  // Hue 23, at 32 + 23, is the last step back towards blue.
  EXPECT_EQ(palette[55], (DacEntry{0, 16, 63}));
  EXPECT_EQ(palette[56], (DacEntry{31, 31, 63}));
  // Wheels are 24 entries long, so the fourth starts at 32 + 3 * 24 = 104 and the seventh at 176.
  EXPECT_EQ(palette[104], (DacEntry{0, 0, 28}));
  EXPECT_EQ(palette[176], (DacEntry{0, 0, 16}));
  EXPECT_EQ(palette[247], (DacEntry{11, 12, 16}));
  for (int i = 248; i < 256; ++i) EXPECT_EQ(palette[i], (DacEntry{0, 0, 0})) << i;
}

TEST(DefaultPaletteTest, GreysRiseAndEveryComponentFitsSixBits) {
  const DacTable& palette = DefaultPalette();
  for (int i = 17; i < 32; ++i) EXPECT_GT(palette[i].Red, palette[i - 1].Red) << i;
  for (const DacEntry& entry : palette) {
    EXPECT_LE(std::max({entry.Red, entry.Green, entry.Blue}), 63);
  }
}

}  // namespace
}  // namespace pinwheel
