#ifndef PINWHEEL_DISPLAY_PNG_FILE_H
#define PINWHEEL_DISPLAY_PNG_FILE_H

#include <filesystem>

#include "pinwheel/display/screen_image.h"

namespace pinwheel {

// Writes the screen as an 8-bit RGB PNG; throws std::runtime_error on failure.
void WritePng(const std::filesystem::path& path, const ScreenImage& image);

}  // namespace pinwheel

#endif
