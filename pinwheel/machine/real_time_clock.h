#pragma once

#include <chrono>

#include "machine/clock.h"

namespace pinwheel {

// Host time as seen by the real-time clock; a seam so the pacing can be
// checked without sleeping.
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

// Emulated time kept in step with host time: a wait that takes emulated time
// sleeps until the host catches up. Small leads are let pass so that the many
// short waits of a polling loop cost a handful of sleeps, and a backlog after
// a host stall is dropped rather than run through at full speed.
class RealTimeClock final : public Clock {
 public:
  static constexpr std::chrono::microseconds SleepThreshold{1000};
  static constexpr std::chrono::milliseconds MaxBacklog{100};

  explicit RealTimeClock(HostTime& host);

  Ticks Now() const override { return Now_; }
  void AdvanceTo(Ticks target) override;

 private:
  std::chrono::steady_clock::time_point HostTimeOf(Ticks ticks) const;

  HostTime& Host_;
  std::chrono::steady_clock::time_point Origin_;
  std::chrono::steady_clock::time_point LastHostNow_;
  Ticks Now_ = 0;
};

}  // namespace pinwheel
