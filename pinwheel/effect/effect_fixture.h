#ifndef PINWHEEL_EFFECT_EFFECT_FIXTURE_H
#define PINWHEEL_EFFECT_EFFECT_FIXTURE_H

#include <gtest/gtest.h>

#include <vector>

#include "pinwheel/effect/vga.h"
#include "pinwheel/machine/pc.h"
#include "pinwheel/machine/virtual_clock.h"

namespace pinwheel {

// A PC in mode 13h as the effect's operations find it after its set-up.
class EffectFixture : public testing::Test {
 protected:
  EffectFixture() {
    Registers registers{0x00, 0x13};
    Machine.Interrupt(0x10, registers);
  }

  // The offsets of the bytes that are not 0.
  static std::vector<int> LitOffsets(const Pc& machine) {
    std::vector<int> lit;
    for (int offset = 0; offset < 0x10000; ++offset) {
      if (machine.Video()[offset] != 0) lit.push_back(offset);
    }
    return lit;
  }

  VirtualClock Clock;
  Pc Machine{Clock};
  Vga Display = ConnectVga(Machine);
};

}  // namespace pinwheel

#endif
