#include "machine/real_time_clock.h"

#include <thread>

namespace pinwheel {

std::chrono::steady_clock::time_point SteadyHostTime::Now() const {
  return std::chrono::steady_clock::now();
}

void SteadyHostTime::SleepUntil(std::chrono::steady_clock::time_point when) {
  std::this_thread::sleep_until(when);
}

RealTimeClock::RealTimeClock(HostTime& host) : Host_(host), Origin_(host.Now()) {}

std::chrono::steady_clock::time_point RealTimeClock::HostTimeOf(Ticks ticks) const {
  // 10^9 / 25 175 000 = 40 000 / 1007 nanoseconds a tick.
  return Origin_ + std::chrono::nanoseconds(ticks / 1007 * 40'000 + ticks % 1007 * 40'000 / 1007);
}

void RealTimeClock::AdvanceTo(Ticks target) {
  if (target <= Now_) return;
  Now_ = target;
  const auto due = HostTimeOf(Now_);
  const auto hostNow = Host_.Now();
  if (due - hostNow > SleepThreshold) {
    Host_.SleepUntil(due);
  } else if (hostNow - due > MaxBacklog) {
    Origin_ += hostNow - due;
  }
}

}  // namespace pinwheel
