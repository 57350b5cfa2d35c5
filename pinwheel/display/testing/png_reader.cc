/*
 * Decodes a PNG file through libpng's simplified API into a picture of RGB pixels. Failures at
 * either stage throw with the path and libpng's message.
 */
#include "pinwheel/display/testing/png_reader.h"

#include <png.h>

#include <stdexcept>

namespace pinwheel::testing {

PngPicture ReadPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    throw std::runtime_error("cannot read " + path.string() + ": " + png.message);
  }
  PngPicture picture;
  picture.Width = static_cast<int>(png.width);
  picture.Height = static_cast<int>(png.height);
  // Taken before the next line overwrites png.format, so it keeps what the file holds, not the
  // requested output.
  picture.FileFormat = png.format;
  png.format = PNG_FORMAT_RGB;
  picture.Image.Pixels.resize(static_cast<std::size_t>(png.width) * png.height);
  if (png_image_finish_read(&png, nullptr, picture.Image.Pixels.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    throw std::runtime_error("cannot decode " + path.string() + ": " + png.message);
  }
  return picture;
}

}  // namespace pinwheel::testing
