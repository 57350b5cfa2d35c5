#ifndef PINWHEEL_DISPLAY_HOST_TIME_H
#define PINWHEEL_DISPLAY_HOST_TIME_H

#include <chrono>

namespace pinwheel {

// Host time as the pacing of emulated time sees it; a seam so the pacing can
// be checked without sleeping.
class HostTime {
 public:
  virtual ~HostTime() = default;
  virtual std::chrono::steady_clock::time_point Now() const = 0;
  virtual void SleepUntil(std::chrono::steady_clock::time_point when) = 0;
};

// The steady clock of the host; its SleepUntil is the one place where the
// program sleeps.
class SteadyHostTime final : public HostTime {
 public:
  std::chrono::steady_clock::time_point Now() const override;
  void SleepUntil(std::chrono::steady_clock::time_point when) override;
};

}  // namespace pinwheel

#endif
