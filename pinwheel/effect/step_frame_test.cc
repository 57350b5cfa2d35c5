/*
 * Tests whole frames of the effect on the emulated machine: how many pixels a frame inverts, when
 * it writes, how long it lasts and where the points go. The fixture draws the starting points
 * once, because a step erases a point by inverting its pixels again and so needs it on screen
 * already. A listener observes the writes; the other tests compare state between frames.
 */
#include "pinwheel/effect/step_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "pinwheel/effect/colour_of.h"
#include "pinwheel/effect/draw_all.h"
#include "pinwheel/effect/effect_fixture.h"
#include "pinwheel/effect/init_points.h"
#include "pinwheel/machine/crt_timing.h"

namespace pinwheel {
namespace {

class StepFrameTest : public EffectFixture {
 protected:
  StepFrameTest() {
    InitPoints(Drawn);
    DrawAll(Display, Drawn);
  }

  // The screen the current points make when drawn on a cleared screen.
  VideoMemory FreshDrawing() const {
    // A second machine in mode 13h starts from a cleared screen, so pixels that earlier frames
    // left behind or lost show up as a difference.
    VirtualClock clock;
    Pc fresh(clock);
    Registers registers{0x00, 0x13};
    fresh.Interrupt(0x10, registers);
    DrawAll(ConnectVga(fresh), Drawn);
    return fresh.Video();
  }

  Points Drawn{};
};

// Counts what a frame does to the hardware and when.
struct FrameRecorder : PcListener {
  int VideoWrites = 0;
  int WritesOutsideBlanking = 0;
  std::vector<std::pair<std::uint16_t, std::uint8_t>> PortWrites;
  bool PortWritesInRetrace = true;
  void OnVideoWrite(const Pc& machine, std::uint16_t) override {
    ++VideoWrites;
    if ((InputStatusAt(machine.Now()) & DisplayBlankingBit) == 0) ++WritesOutsideBlanking;
  }
  void OnPortWrite(const Pc& machine, std::uint16_t port, std::uint8_t value) override {
    PortWrites.emplace_back(port, value);
    PortWritesInRetrace =
        PortWritesInRetrace && (InputStatusAt(machine.Now()) & VerticalRetraceBit) != 0;
  }
};

TEST_F(StepFrameTest, MakesOneHundredFiftyTwoInversionsInBlankingThenSetsTheColourInRetrace) {
  FrameRecorder recorder;
  Machine.AddListener(recorder);
  for (int frame = 1; frame <= 3; ++frame) {
    // Assigning a new value resets the counts in place, so the machine keeps its pointer to the
    // same recorder.
    recorder = FrameRecorder{};
    StepFrame(Display, Drawn);
    // 19 points, each plotted before and after its move, four pixels a plot: 19 * 2 * 4 = 152.
    EXPECT_EQ(recorder.VideoWrites, 152);
    EXPECT_EQ(recorder.WritesOutsideBlanking, 0);
    EXPECT_TRUE(recorder.PortWritesInRetrace);
    const std::vector<std::pair<std::uint16_t, std::uint8_t>> expected{
        {0x3C8, 255},
        {0x3C9, ColourOf(Drawn[0].X)},
        {0x3C9, ColourOf(Drawn[3].X)},
        {0x3C9, ColourOf(Drawn[6].X)}};
    EXPECT_EQ(recorder.PortWrites, expected) << "frame " << frame;
  }
}

TEST_F(StepFrameTest, EachFrameLastsTwoRetracesAndEndsAtTheStartOfOne) {
  StepFrame(Display, Drawn);
  const Ticks firstEnd = Machine.Now();
  EXPECT_EQ(firstEnd % TicksPerFrame, VerticalSyncFirstLine * DotsPerLine);
  StepFrame(Display, Drawn);
  // Each wait needs a new rise of the retrace bit, so the span is two CRT frames as long as
  // drawing ends before the first.
  EXPECT_EQ(Machine.Now() - firstEnd, 2 * TicksPerFrame);
}

TEST_F(StepFrameTest, ScreenAlwaysShowsExactlyTheCurrentPoints) {
  for (int frame = 1; frame <= 600; ++frame) {
    StepFrame(Display, Drawn);
    ASSERT_EQ(Machine.Video(), FreshDrawing()) << "frame " << frame;
  }
}

TEST_F(StepFrameTest, PointsStayInTheSquareKeepTheirSpeedsAndColourComponentsStayIn13To63) {
  const Points start = Drawn;
  for (int frame = 1; frame <= 2000; ++frame) {
    StepFrame(Display, Drawn);
    for (int i = 0; i < PointCount; ++i) {
      const Point& point = Drawn[i];
      ASSERT_TRUE(point.X >= 0 && point.X <= 200 && point.Y >= 0 && point.Y <= 199)
          << "point " << i << " at (" << point.X << ", " << point.Y << ") in frame " << frame;
      // A bounce changes only the sign, so the magnitude must equal the starting step, which is
      // taken to be non-negative.
      ASSERT_EQ(std::abs(point.StepX), start[i].StepX) << "point " << i;
      ASSERT_EQ(std::abs(point.StepY), start[i].StepY) << "point " << i;
    }
    const DacEntry colour = Machine.Palette().Entry(255);
    for (int component : {colour.Red, colour.Green, colour.Blue}) {
      ASSERT_GE(component, 13) << "frame " << frame;
      ASSERT_LE(component, 63) << "frame " << frame;
    }
  }
}

TEST_F(StepFrameTest, XReachesTwoHundredAndStaysThereOneMoreFrame) {
  std::vector<std::int16_t> xs;
  for (int frame = 1; frame <= 102; ++frame) {
    StepFrame(Display, Drawn);
    if (frame >= 99) xs.push_back(Drawn[0].X);
  }
  // With a step of 1, frame 100 reaches 200, which the bound allows. Frame 101 gets to 201, turns
  // round and goes back to 200; frame 102 moves on to 199.
  EXPECT_EQ(xs, (std::vector<std::int16_t>{199, 200, 200, 199}));
  EXPECT_EQ(Drawn[0].StepX, -1);
}

}  // namespace
}  // namespace pinwheel
