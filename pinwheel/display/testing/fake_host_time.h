#ifndef PINWHEEL_DISPLAY_TESTING_FAKE_HOST_TIME_H
#define PINWHEEL_DISPLAY_TESTING_FAKE_HOST_TIME_H

#include <chrono>
#include <vector>

#include "pinwheel/display/host_time.h"

namespace pinwheel::testing {

// Host time that stands still unless the test or a sleep moves it.
struct FakeHostTime final : HostTime {
  std::chrono::steady_clock::time_point Time{};
  std::vector<std::chrono::steady_clock::time_point> Sleeps;
  std::chrono::steady_clock::time_point Now() const override { return Time; }
  void SleepUntil(std::chrono::steady_clock::time_point when) override {
    Sleeps.push_back(when);
    Time = when;
  }
};

}  // namespace pinwheel::testing

#endif
