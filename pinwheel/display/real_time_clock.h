#ifndef PINWHEEL_DISPLAY_REAL_TIME_CLOCK_H
#define PINWHEEL_DISPLAY_REAL_TIME_CLOCK_H

#include <chrono>

#include "pinwheel/display/host_time.h"
#include "pinwheel/machine/clock.h"

namespace pinwheel {

// Emulated time kept in step with host time: a wait that takes emulated time
// sleeps until the host catches up. Small leads are let pass so that the many
// short waits of a polling loop cost a handful of sleeps, and a backlog after
// a host stall is dropped rather than run through at full speed.
class RealTimeClock final : public Clock {
 public:
  static constexpr std::chrono::microseconds SleepThreshold{1000};
  static constexpr std::chrono::milliseconds MaxBacklog{100};

  explicit RealTimeClock(HostTime& host);

  Ticks Now() const override { return Current; }
  void AdvanceTo(Ticks target) override;

 private:
  std::chrono::steady_clock::time_point HostTimeOf(Ticks ticks) const;

  HostTime& Host;
  std::chrono::steady_clock::time_point Origin;
  std::chrono::steady_clock::time_point LastHostNow;
  Ticks Current = 0;
};

}  // namespace pinwheel

#endif
