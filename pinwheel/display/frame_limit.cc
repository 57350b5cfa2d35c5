/*
 * Pushes one key when the count of checks reaches Frames.
 */
#include "pinwheel/display/frame_limit.h"

namespace pinwheel {

void FrameLimit::OnInputStatusCheck(Pc& machine) {
  if (++Checks == Frames) machine.Keys().PushKey(Key);
}

}  // namespace pinwheel
