/*
 * Drives the clock with a fake host time that records each sleep instead of waiting. The tests
 * cover a lead, a short delay and a long stall of the host.
 */
#include "pinwheel/display/real_time_clock.h"

#include <gtest/gtest.h>

#include "pinwheel/display/testing/fake_host_time.h"

namespace pinwheel {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

using testing::FakeHostTime;

// 25 175 ticks, which are 25 x 1007, so whole milliseconds convert without rounding.
constexpr Ticks TicksPerMillisecond = DotClockHz / 1000;

TEST(RealTimeClockTest, SleepsOnlyOnceEmulatedTimeIsWellAhead) {
  FakeHostTime host;
  RealTimeClock clock(host);
  // Half a millisecond is below SleepThreshold.
  clock.AdvanceTo(TicksPerMillisecond / 2);
  EXPECT_TRUE(host.Sleeps.empty());
  clock.AdvanceTo(TicksPerMillisecond * 14);
  ASSERT_EQ(host.Sleeps.size(), 1u);
  EXPECT_EQ(host.Sleeps[0] - steady_clock::time_point{}, milliseconds(14));
  EXPECT_EQ(clock.Now(), TicksPerMillisecond * 14);
}

TEST(RealTimeClockTest, CatchesUpWithoutSleepingAfterAShortHostDelay) {
  FakeHostTime host;
  RealTimeClock clock(host);
  host.Time += milliseconds(20);
  clock.AdvanceTo(TicksPerMillisecond * 10);
  // Due at 20 ms, just where the host stands, so there is no lead to sleep off.
  clock.AdvanceTo(TicksPerMillisecond * 20);
  EXPECT_TRUE(host.Sleeps.empty());
  clock.AdvanceTo(TicksPerMillisecond * 30);
  ASSERT_EQ(host.Sleeps.size(), 1u);
  EXPECT_EQ(host.Sleeps[0] - steady_clock::time_point{}, milliseconds(30));
}

TEST(RealTimeClockTest, DropsTheBacklogOfALongHostStall) {
  FakeHostTime host;
  RealTimeClock clock(host);
  host.Time += milliseconds(1000);
  // The backlog of 990 ms is over MaxBacklog, so the origin moves by 990 ms and the next target,
  // 20 ms, falls due at 1010 ms.
  clock.AdvanceTo(TicksPerMillisecond * 10);
  EXPECT_TRUE(host.Sleeps.empty());
  clock.AdvanceTo(TicksPerMillisecond * 20);
  ASSERT_EQ(host.Sleeps.size(), 1u);
  EXPECT_EQ(host.Sleeps[0] - steady_clock::time_point{}, milliseconds(1010));
}

}  // namespace
}  // namespace pinwheel
