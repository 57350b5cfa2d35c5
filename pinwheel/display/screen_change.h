#ifndef PINWHEEL_DISPLAY_SCREEN_CHANGE_H
#define PINWHEEL_DISPLAY_SCREEN_CHANGE_H

#include <optional>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Tells whether what the monitor shows may differ from the last time it was
// asked, so that a display redraws only what changed: the effect changes the
// screen once every two retraces.
class ScreenChange {
 public:
  bool Since(const Pc& machine);

 private:
  struct Shown {
    VideoMemory Video;
    DacTable Palette;
    std::uint8_t Mode;
  };
  std::optional<Shown> Last;
};

}  // namespace pinwheel

#endif
