#include "display/screen_change.h"

namespace pinwheel {

bool ScreenChange::Since(const Pc& machine) {
  if (Last_ && Last_->Mode == machine.VideoMode() && Last_->Video == machine.Video() &&
      Last_->Palette == machine.Palette().Entries()) {
    return false;
  }
  Last_ = Shown{machine.Video(), machine.Palette().Entries(), machine.VideoMode()};
  return true;
}

}  // namespace pinwheel
