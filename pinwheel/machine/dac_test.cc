/*
 * Writes components through the index and data operations and checks which table entries they
 * reach.
 */
#include "pinwheel/machine/dac.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace pinwheel {
namespace {

TEST(DacTest, IndexStepsOnAfterEveryThirdComponent) {
  Dac dac;
  dac.WriteIndex(10);
  for (std::uint8_t component : std::to_array<std::uint8_t>({1, 2, 3, 4, 5}))
    dac.WriteData(component);
  EXPECT_EQ(dac.Entry(10), (DacEntry{1, 2, 3}));
  EXPECT_EQ(dac.Entry(11), (DacEntry{4, 5, 0}));
  // Five components complete entry 10 and leave 11 without its blue, so the index has moved only
  // once.
  EXPECT_EQ(dac.NextWriteIndex(), 11);
}

TEST(DacTest, KeepsSixBitsAndWrapsAfterTheLastEntry) {
  Dac dac;
  dac.WriteIndex(255);
  for (std::uint8_t component : std::to_array<std::uint8_t>({0xFF, 0x40, 0x3F, 7}))
    dac.WriteData(component);
  // The low six bits are kept: 0xFF becomes 63 and 0x40 becomes 0.
  EXPECT_EQ(dac.Entry(255), (DacEntry{63, 0, 63}));
  EXPECT_EQ(dac.Entry(0).Red, 7);
}

TEST(DacTest, NewIndexRestartsAtRed) {
  Dac dac;
  dac.WriteIndex(1);
  dac.WriteData(9);
  // Entry 1 has only its red so far; without the restart, the 8 would not land in a red component.
  dac.WriteIndex(2);
  dac.WriteData(8);
  EXPECT_EQ(dac.Entry(1).Red, 9);
  EXPECT_EQ(dac.Entry(2).Red, 8);
  EXPECT_EQ(dac.Entry(2).Green, 0);
}

}  // namespace
}  // namespace pinwheel
