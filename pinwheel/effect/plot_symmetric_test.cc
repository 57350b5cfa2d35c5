#include "pinwheel/effect/plot_symmetric.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "pinwheel/effect/draw_all.h"
#include "pinwheel/effect/effect_fixture.h"
#include "pinwheel/effect/init_points.h"
#include "pinwheel/machine/crt_timing.h"

namespace pinwheel {
namespace {

struct PlotCase {
  std::uint16_t A;
  std::uint16_t B;
  std::vector<int> Offsets;  // in the order written
  friend void PrintTo(const PlotCase& c, std::ostream* out) { *out << c.A << "," << c.B; }
};

class PlotSymmetricTest : public EffectFixture, public testing::WithParamInterface<PlotCase> {};

// Records each video write with whether the display was blanking then.
struct WriteRecorder : PcListener {
  std::vector<int> Offsets;
  bool AllInBlanking = true;
  void OnVideoWrite(const Pc& machine, std::uint16_t offset) override {
    Offsets.push_back(offset);
    AllInBlanking = AllInBlanking && (InputStatusAt(machine.Now()) & DisplayBlankingBit) != 0;
  }
};

TEST_P(PlotSymmetricTest, InvertsTheFourRotatedPixelsEachInBlanking) {
  const PlotCase& c = GetParam();
  WriteRecorder recorder;
  Machine.AddListener(recorder);
  PlotSymmetric(Display, c.A, c.B);
  EXPECT_EQ(recorder.Offsets, c.Offsets);
  EXPECT_TRUE(recorder.AllInBlanking);
  std::vector<int> sorted = c.Offsets;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(LitOffsets(Machine), sorted);
  PlotSymmetric(Display, c.A, c.B);
  EXPECT_TRUE(LitOffsets(Machine).empty());
}

constexpr int Row = 320;

INSTANTIATE_TEST_SUITE_P(
    Points, PlotSymmetricTest,
    testing::Values(
        // The corner of the square and its three images.
        PlotCase{0, 0, {60, 199 * Row + 259, 259, 199 * Row + 60}},
        // X at 200: one column either side of the square, then the row
        // below the screen and the row above it, which wraps to the top of
        // the 64 KB window.
        PlotCase{200, 50, {50 * Row + 260, 149 * Row + 59, 64000 + 209, 65536 - Row + 110}},
        PlotCase{200, 199, {199 * Row + 260, 59, 64000 + 60, 65536 - Row + 259}}));

TEST_F(EffectFixture, StartingPointsShareFourBytesThatShowAfterAnOddNumberOfInversions) {
  Points points{};
  InitPoints(points);
  DrawAll(Display, points);
  EXPECT_EQ(LitOffsets(Machine),
            (std::vector<int>{99 * Row + 159, 99 * Row + 160, 100 * Row + 159, 100 * Row + 160}));
  DrawAll(Display, points);
  EXPECT_TRUE(LitOffsets(Machine).empty());
}

}  // namespace
}  // namespace pinwheel
