#include "pinwheel/display/real_time_clock.h"

namespace pinwheel {

RealTimeClock::RealTimeClock(HostTime& host)
    : Host(host), Origin(host.Now()), LastHostNow(Origin) {}

std::chrono::steady_clock::time_point RealTimeClock::HostTimeOf(Ticks ticks) const {
  // 10^9 / 25 175 000 = 40 000 / 1007 nanoseconds a tick.
  return Origin + std::chrono::nanoseconds(ticks / 1007 * 40'000 + ticks % 1007 * 40'000 / 1007);
}

// Host time only moves on, so while emulated time is not well ahead of the
// host time last seen, it cannot be well ahead of the host time now: most
// advances need no look at the host clock.
void RealTimeClock::AdvanceTo(Ticks target) {
  if (target <= Current) return;
  Current = target;
  const auto due = HostTimeOf(Current);
  if (due - LastHostNow <= SleepThreshold) return;
  LastHostNow = Host.Now();
  if (due - LastHostNow > SleepThreshold) {
    Host.SleepUntil(due);
    LastHostNow = due;
  } else if (LastHostNow - due > MaxBacklog) {
    Origin += LastHostNow - due;
  }
}

}  // namespace pinwheel
