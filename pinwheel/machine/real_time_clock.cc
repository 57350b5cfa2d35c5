#include "machine/real_time_clock.h"

#include <thread>

namespace pinwheel {

std::chrono::steady_clock::time_point SteadyHostTime::Now() const {
  return std::chrono::steady_clock::now();
}

void SteadyHostTime::SleepUntil(std::chrono::steady_clock::time_point when) {
  std::this_thread::sleep_until(when);
}

RealTimeClock::RealTimeClock(HostTime& host)
    : Host_(host), Origin_(host.Now()), LastHostNow_(Origin_) {}

std::chrono::steady_clock::time_point RealTimeClock::HostTimeOf(Ticks ticks) const {
  // 10^9 / 25 175 000 = 40 000 / 1007 nanoseconds a tick.
  return Origin_ + std::chrono::nanoseconds(ticks / 1007 * 40'000 + ticks % 1007 * 40'000 / 1007);
}

// Host time only moves on, so while emulated time is not well ahead of the
// host time last seen, it cannot be well ahead of the host time now: most
// advances need no look at the host clock.
void RealTimeClock::AdvanceTo(Ticks target) {
  if (target <= Now_) return;
  Now_ = target;
  const auto due = HostTimeOf(Now_);
  if (due - LastHostNow_ <= SleepThreshold) return;
  LastHostNow_ = Host_.Now();
  if (due - LastHostNow_ > SleepThreshold) {
    Host_.SleepUntil(due);
    LastHostNow_ = due;
  } else if (LastHostNow_ - due > MaxBacklog) {
    Origin_ += LastHostNow_ - due;
  }
}

}  // namespace pinwheel
