#ifndef PINWHEEL_MACHINE_VIRTUAL_CLOCK_H
#define PINWHEEL_MACHINE_VIRTUAL_CLOCK_H

#include "pinwheel/machine/clock.h"

namespace pinwheel {

// Emulated time with no tie to the host: every wait passes at once.
class VirtualClock final : public Clock {
 public:
  Ticks Now() const override { return Current; }
  void AdvanceTo(Ticks target) override {
    if (target > Current) Current = target;
  }

 private:
  Ticks Current = 0;
};

}  // namespace pinwheel

#endif
