/*
 * Compares mode, video memory and palette with a saved copy, renewed only on a difference; the
 * first call gives true.
 */
#include "pinwheel/display/screen_change.h"

namespace pinwheel {

bool ScreenChange::Since(const Pc& machine) {
  if (Last && Last->Mode == machine.VideoMode() && Last->Video == machine.Video() &&
      Last->Palette == machine.Palette().Entries()) {
    return false;
  }
  Last = Shown{machine.Video(), machine.Palette().Entries(), machine.VideoMode()};
  return true;
}

}  // namespace pinwheel
