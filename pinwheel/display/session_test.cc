/*
 * Advances the clock chosen for each kind of run by one second of emulated time and looks at how
 * far a fake host time has moved. The cases differ in the display shown and in whether a frame
 * count is set. Only the headless run with a count is expected to leave the host's time alone.
 */
#include "pinwheel/display/session.h"

#include <gtest/gtest.h>

#include <ostream>

#include "pinwheel/display/testing/fake_host_time.h"
#include "pinwheel/machine/crt_timing.h"

namespace pinwheel {
namespace {

struct PaceCase {
  DisplayKind Shown;
  std::optional<unsigned long> Frames;
  bool KeepsThePace;
  friend void PrintTo(const PaceCase& c, std::ostream* out) {
    *out << static_cast<int>(c.Shown) << (c.Frames ? " with a frame count" : "");
  }
};

class ClockForTest : public ::testing::TestWithParam<PaceCase> {};

// A second of emulated time takes a second of the host's, or none.
TEST_P(ClockForTest, SleepsThroughEmulatedTimeUnlessHeadlessWithAFrameCount) {
  const PaceCase& c = GetParam();
  testing::FakeHostTime host;
  const Settings settings{c.Shown, std::nullopt, c.Frames, std::nullopt};
  const std::unique_ptr<Clock> clock = ClockFor(c.Shown, settings, host);
  // DotClockHz is one second on the emulated clock, so a clock that keeps the pace moves the fake
  // host by exactly one second.
  clock->AdvanceTo(DotClockHz);
  // Emulated time has to arrive in both cases.
  EXPECT_EQ(clock->Now(), DotClockHz);
  EXPECT_EQ(host.Time - std::chrono::steady_clock::time_point{},
            c.KeepsThePace ? std::chrono::seconds(1) : std::chrono::seconds(0));
}

INSTANTIATE_TEST_SUITE_P(Displays, ClockForTest,
                         ::testing::Values(PaceCase{DisplayKind::Headless, std::nullopt, true},
                                           PaceCase{DisplayKind::Headless, 10, false},
                                           PaceCase{DisplayKind::Terminal, std::nullopt, true},
                                           PaceCase{DisplayKind::Terminal, 10, true},
                                           PaceCase{DisplayKind::Window, 10, true}));

}  // namespace
}  // namespace pinwheel
