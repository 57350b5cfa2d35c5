/*
 * Converts integers to bytes and back by shifting, with one stream call for the whole value.
 */
#ifndef GLOSA_STREAMS_LITTLE_ENDIAN_H
#define GLOSA_STREAMS_LITTLE_ENDIAN_H

#include <array>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "glosa/streams/stream.h"

namespace glosa {

// Stored integers go low byte first, whatever the
// machine's own order.
template <std::integral T>
void WriteLittleEndian(Stream& stream, T value) {
  std::array<uint8_t, sizeof(T)> bytes;
  // Unsigned, so that shifting a negative value brings in zeros: -2 as int16_t is 0xFFFE and gives
  // FE FF.
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (uint8_t& byte : bytes) {
    byte = static_cast<uint8_t>(bits & 0xFF);
    bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
  }
  stream.Write(bytes.data(), sizeof(T));
}

template <std::integral T>
T ReadLittleEndian(Stream& stream) {
  std::array<uint8_t, sizeof(T)> bytes;
  stream.Read(bytes.data(), sizeof(T));
  std::make_unsigned_t<T> bits = 0;
  // Starts at the high byte: 34 12 gives 0x12, then 0x1234. A failed read delivered zeros and
  // gives 0.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | *byte);
  }
  return static_cast<T>(bits);
}

}  // namespace glosa

#endif
