/*
 * Encodes a screen image with libpng straight from its own pixel memory. WritePng owns the file,
 * the encoder and the row table, and EncodeRows does the libpng calls that may jump out, so
 * cleanup happens in WritePng on success and failure alike.
 */
#include "pinwheel/display/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace pinwheel {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

struct PngWriteStruct {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  PngWriteStruct() {
    Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // Info stays null if either step fails, so the caller needs to test only Info.
    if (Png != nullptr) Info = png_create_info_struct(Png);
  }
  ~PngWriteStruct() { png_destroy_write_struct(&Png, &Info); }
  PngWriteStruct(const PngWriteStruct&) = delete;
  PngWriteStruct& operator=(const PngWriteStruct&) = delete;
};

// libpng reports errors by longjmp, so nothing on this path may need
// unwinding: all objects with destructors live in the caller.
bool EncodeRows(PngWriteStruct& png, std::FILE* file, png_bytepp rows) {
  // Gives 0 when first called; a libpng error later returns here with another value.
  if (setjmp(png_jmpbuf(png.Png))) return false;
  png_init_io(png.Png, file);
  png_set_IHDR(png.Png, png.Info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png.Png, png.Info);
  png_write_image(png.Png, rows);
  png_write_end(png.Png, nullptr);
  return true;
}

}  // namespace

void WritePng(const std::filesystem::path& path, const ScreenImage& image) {
  // libpng reads three bytes a pixel with no gaps, so padding in Rgb would shift the colours.
  static_assert(sizeof(Rgb) == 3);
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot create " + path.string());
  PngWriteStruct png;
  if (png.Info == nullptr) throw std::runtime_error("cannot start a PNG encoder");
  std::vector<png_bytep> rows(ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y) {
    // The cast only suits libpng's parameter type; the rows are read, not changed.
    rows[y] = const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&image.At(0, y)));
  }
  if (!EncodeRows(png, file.get(), rows.data()) || std::ferror(file.get())) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace pinwheel
