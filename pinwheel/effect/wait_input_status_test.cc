/*
 * Checks on a virtual clock the exact tick at which each wait returns, from starts both inside and
 * outside its interval.
 */
#include "pinwheel/effect/wait_input_status.h"

#include <gtest/gtest.h>

#include <string>

#include "pinwheel/effect/effect_fixture.h"
#include "pinwheel/machine/crt_timing.h"

namespace pinwheel {
namespace {

// (400 + 12) * 800 = 329600 ticks into a frame.
constexpr Ticks RetraceStart = VerticalSyncFirstLine * DotsPerLine;

struct WaitCase {
  const char* Name;
  void (*Wait)(const Vga&);
  Ticks Start;
  Ticks End;
};

class WaitInputStatusTest : public EffectFixture, public testing::WithParamInterface<WaitCase> {};

// A wait that starts inside its interval waits for the next one.
TEST_P(WaitInputStatusTest, ReturnsAtTheStartOfTheNextInterval) {
  const WaitCase& c = GetParam();
  Clock.AdvanceTo(c.Start);
  c.Wait(Display);
  EXPECT_EQ(Machine.Now(), c.End);
}

// Blanking starts at dot 640 of a shown line, so a wait from 0 ends at 640 and one from 640 ends
// at 800 + 640 = 1440. Below the shown lines blanking is unbroken, so a wait from there ends in
// the next frame's first line, at 359200 + 640 = 359840.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitInputStatusTest,
    testing::Values(WaitCase{"BlankingWhileShowing", WaitBlanking, 0, ShownDotsPerLine},
                    WaitCase{"BlankingAtItsStart", WaitBlanking, ShownDotsPerLine,
                             DotsPerLine + ShownDotsPerLine},
                    WaitCase{"BlankingBelowTheShownLines", WaitBlanking, RetraceStart,
                             TicksPerFrame + ShownDotsPerLine},
                    WaitCase{"RetraceWhileShowing", WaitVerticalRetrace, 0, RetraceStart},
                    WaitCase{"RetraceInsideOne", WaitVerticalRetrace, RetraceStart + 5,
                             TicksPerFrame + RetraceStart}),
    [](const testing::TestParamInfo<WaitCase>& test) { return std::string(test.param.Name); });

}  // namespace
}  // namespace pinwheel
