#pragma once

#include "machine/pc.h"

namespace pinwheel {

// Types a key just before the N-th input status check answers, so that
// exactly N frames run before the program cleans up.
class FrameLimit final : public PcListener {
 public:
  static constexpr std::uint8_t Key = 0x0D;

  explicit FrameLimit(unsigned long frames) : Frames_(frames) {}
  void OnInputStatusCheck(Pc& machine) override;

 private:
  unsigned long Frames_;
  unsigned long Checks_ = 0;
};

}  // namespace pinwheel
