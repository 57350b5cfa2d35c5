#ifndef PINWHEEL_DISPLAY_FRAME_CAPTURE_H
#define PINWHEEL_DISPLAY_FRAME_CAPTURE_H

#include <filesystem>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Writes the screen at every input status check, the k-th as
// frame-0000k.png: the picture after k frames.
class FrameCapture final : public PcListener {
 public:
  explicit FrameCapture(std::filesystem::path directory);
  void OnInputStatusCheck(Pc& machine) override;

  static std::string FileName(unsigned long number);

 private:
  std::filesystem::path Directory;
  unsigned long Written = 0;
};

}  // namespace pinwheel

#endif
