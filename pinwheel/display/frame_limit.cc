#include "display/frame_limit.h"

namespace pinwheel {

void FrameLimit::OnInputStatusCheck(Pc& machine) {
  if (++Checks_ == Frames_) machine.Keys().PushKey(Key);
}

}  // namespace pinwheel
