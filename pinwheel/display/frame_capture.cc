/*
 * Saves the emulated screen as a numbered picture at each input status check.
 */
#include "pinwheel/display/frame_capture.h"

#include <cstdio>

#include "pinwheel/display/png_file.h"

namespace pinwheel {

FrameCapture::FrameCapture(std::filesystem::path directory) : Directory(std::move(directory)) {
  std::filesystem::create_directories(Directory);
}

std::string FrameCapture::FileName(unsigned long number) {
  char name[32];
  // Five digits are a minimum: 7 gives frame-00007.png, 100000 gives frame-100000.png.
  std::snprintf(name, sizeof name, "frame-%05lu.png", number);
  return name;
}

void FrameCapture::OnInputStatusCheck(Pc& machine) {
  WritePng(Directory / FileName(++Written), TakeScreenImage(machine));
}

}  // namespace pinwheel
