#include "display/frame_capture.h"

#include <cstdio>

#include "display/png_file.h"

namespace pinwheel {

FrameCapture::FrameCapture(std::filesystem::path directory) : Directory_(std::move(directory)) {
  std::filesystem::create_directories(Directory_);
}

std::string FrameCapture::FileName(unsigned long number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05lu.png", number);
  return name;
}

void FrameCapture::OnInputStatusCheck(Pc& machine) {
  WritePng(Directory_ / FileName(++Written_), TakeScreenImage(machine));
}

}  // namespace pinwheel
