/*
 * Pins the CRT timing to the rates of the video mode and to the exact dots at which the status
 * register changes. Positions are written as line and dot and turned into ticks by one helper, and
 * the status table holds values on both sides of the edges.
 */
#include "pinwheel/machine/crt_timing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pinwheel {
namespace {

Ticks At(Ticks line, Ticks dot) {
  return line * DotsPerLine + dot;
}

TEST(CrtTimingTest, RatesAreThoseOfTheVgaMode) {
  // 25175000 / 800 is about 31469 lines a second; a frame is 800 * 449 = 359200 ticks, which gives
  // about 70.09 a second.
  EXPECT_NEAR(static_cast<double>(DotClockHz) / DotsPerLine, 31'469, 1);
  EXPECT_NEAR(static_cast<double>(DotClockHz) / TicksPerFrame, 70.09, 0.01);
}

struct StatusCase {
  Ticks Line;
  Ticks Dot;
  std::uint8_t Status;
  friend void PrintTo(const StatusCase& c, std::ostream* out) {
    *out << "line " << c.Line << " dot " << c.Dot;
  }
};

class InputStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(InputStatusTest, ReadsTheBeamPosition) {
  const StatusCase c = GetParam();
  EXPECT_EQ(InputStatusAt(At(c.Line, c.Dot)), c.Status);
  // Three whole frames later the beam is at the same place, so the register must read the same.
  EXPECT_EQ(InputStatusAt(TicksPerFrame * 3 + At(c.Line, c.Dot)), c.Status);
}

INSTANTIATE_TEST_SUITE_P(AcrossTheFrame, InputStatusTest,
                         testing::Values(StatusCase{0, 0, 0x00}, StatusCase{0, 639, 0x00},
                                         StatusCase{0, 640, 0x01}, StatusCase{0, 799, 0x01},
                                         StatusCase{399, 639, 0x00}, StatusCase{400, 0, 0x01},
                                         StatusCase{411, 799, 0x01}, StatusCase{412, 0, 0x09},
                                         StatusCase{413, 799, 0x09}, StatusCase{414, 0, 0x01},
                                         StatusCase{448, 799, 0x01}));

TEST(CrtTimingTest, NextChangeFindsEachEdgeOfTheRegister) {
  EXPECT_EQ(NextInputStatusChange(At(5, 10)), At(5, 640));
  EXPECT_EQ(NextInputStatusChange(At(5, 640)), At(6, 0));
  EXPECT_EQ(NextInputStatusChange(At(399, 640)), At(412, 0));
  EXPECT_EQ(NextInputStatusChange(At(412, 0)), At(414, 0));
  EXPECT_EQ(NextInputStatusChange(At(414, 0)), TicksPerFrame);
}

TEST(CrtTimingTest, NextRetraceIsStrictlyLater) {
  EXPECT_EQ(NextVerticalRetraceStart(0), At(412, 0));
  EXPECT_EQ(NextVerticalRetraceStart(At(412, 0)), TicksPerFrame + At(412, 0));
  EXPECT_EQ(NextVerticalRetraceStart(At(413, 5)), TicksPerFrame + At(412, 0));
}

}  // namespace
}  // namespace pinwheel
