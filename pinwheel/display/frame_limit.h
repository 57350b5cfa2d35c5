#ifndef PINWHEEL_DISPLAY_FRAME_LIMIT_H
#define PINWHEEL_DISPLAY_FRAME_LIMIT_H

#include "pinwheel/machine/key_codes.h"
#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Types a key just before the N-th input status check answers, so that
// exactly N frames run before the program cleans up.
class FrameLimit final : public PcListener {
 public:
  static constexpr std::uint8_t Key = EnterKey;

  explicit FrameLimit(unsigned long frames) : Frames(frames) {}
  void OnInputStatusCheck(Pc& machine) override;

 private:
  unsigned long Frames;
  unsigned long Checks = 0;
};

}  // namespace pinwheel

#endif
