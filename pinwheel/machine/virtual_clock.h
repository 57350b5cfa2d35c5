#pragma once

#include "machine/clock.h"

namespace pinwheel {

// Emulated time with no tie to the host: every wait passes at once.
class VirtualClock final : public Clock {
 public:
  Ticks Now() const override { return Now_; }
  void AdvanceTo(Ticks target) override {
    if (target > Now_) Now_ = target;
  }

 private:
  Ticks Now_ = 0;
};

}  // namespace pinwheel
