#pragma once

#include <filesystem>

#include "display/screen_image.h"

namespace pinwheel {

// Writes the screen as an 8-bit RGB PNG; throws std::runtime_error on failure.
void WritePng(const std::filesystem::path& path, const ScreenImage& image);

}  // namespace pinwheel
