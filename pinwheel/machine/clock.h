#ifndef PINWHEEL_MACHINE_CLOCK_H
#define PINWHEEL_MACHINE_CLOCK_H

#include <cstdint>

namespace pinwheel {

// Emulated time, counted in periods of the VGA dot clock.
using Ticks = std::uint64_t;

inline constexpr Ticks DotClockHz = 25'175'000;

// The source of emulated time. Emulated time only moves forward when the
// emulated program waits; how that maps to host time is up to the clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Ticks Now() const = 0;
  virtual void AdvanceTo(Ticks target) = 0;
};

}  // namespace pinwheel

#endif
