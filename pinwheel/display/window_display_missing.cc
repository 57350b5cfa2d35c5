/*
 * Provides the window display's functions for a build without SDL2: one answers false, the other
 * throws advice.
 */
#include <stdexcept>

#include "pinwheel/display/window_display.h"

namespace pinwheel {

bool WindowDisplayBuilt() {
  return false;
}

std::unique_ptr<PcListener> OpenWindowDisplay() {
  throw std::runtime_error(
      "this build has no window display: SDL2 (libsdl2-dev) was not found when it was built; "
      "use PINWHEEL_DISPLAY=terminal or PINWHEEL_DISPLAY=headless");
}

}  // namespace pinwheel
