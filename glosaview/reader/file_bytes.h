#ifndef GLOSAVIEW_READER_FILE_BYTES_H
#define GLOSAVIEW_READER_FILE_BYTES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

// The file's little-endian integers, read at an offset the caller has
// checked against the bytes.
namespace glosaview::file_bytes {

inline uint8_t ByteAt(std::string_view bytes, int64_t at) {
  return static_cast<uint8_t>(bytes[static_cast<std::size_t>(at)]);
}

inline uint16_t Uint16At(std::string_view bytes, int64_t at) {
  return static_cast<uint16_t>(ByteAt(bytes, at) | ByteAt(bytes, at + 1) << 8);
}

inline int16_t Int16At(std::string_view bytes, int64_t at) {
  return static_cast<int16_t>(Uint16At(bytes, at));
}

inline int32_t Int32At(std::string_view bytes, int64_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(Uint16At(bytes, at)) |
                              static_cast<uint32_t>(Uint16At(bytes, at + 2)) << 16);
}

}  // namespace glosaview::file_bytes

#endif
