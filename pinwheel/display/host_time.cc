/*
 * Hands both calls to the standard steady clock, which changes of the wall clock don't move.
 */
#include "pinwheel/display/host_time.h"

#include <thread>

namespace pinwheel {

std::chrono::steady_clock::time_point SteadyHostTime::Now() const {
  return std::chrono::steady_clock::now();
}

void SteadyHostTime::SleepUntil(std::chrono::steady_clock::time_point when) {
  std::this_thread::sleep_until(when);
}

}  // namespace pinwheel
