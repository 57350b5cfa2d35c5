#ifndef PINWHEEL_DISPLAY_TESTING_PNG_READER_H
#define PINWHEEL_DISPLAY_TESTING_PNG_READER_H

#include <filesystem>

#include "pinwheel/display/screen_image.h"

namespace pinwheel::testing {

struct PngPicture {
  int Width = 0;
  int Height = 0;
  unsigned FileFormat = 0;  // PNG_FORMAT_RGB for 8-bit RGB
  ScreenImage Image;
};

// Reads an 8-bit RGB PNG written by the capture; throws on any other.
PngPicture ReadPng(const std::filesystem::path& path);

}  // namespace pinwheel::testing

#endif
