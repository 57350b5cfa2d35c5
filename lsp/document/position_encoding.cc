/*
 * Converts between bytes of UTF-8 and the units or code points that positions count. The functions
 * step through the text by CharacterLength, and UnitsOfCharacter gives what each step costs in the
 * chosen encoding.
 */
#include "lsp/document/position_encoding.h"

#include <algorithm>

#include "common/utf8.h"

namespace lsp {

namespace {

// The bytes of the character that begins the text, at least one.
std::size_t CharacterLength(std::string_view text) {
  const std::size_t length = common::DecodeUtf8(text).Length;
  // A length of 0 would leave the loops below standing still on a malformed byte.
  return length == 0 ? 1 : length;
}

std::size_t UnitsOfCharacter(std::size_t bytes, PositionEncoding encoding) {
  if (encoding == PositionEncoding::Utf8) return bytes;
  // Beyond the 16 bits a character takes a surrogate pair.
  return bytes == 4 ? 2 : 1;
}

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for ASCII without the
    // cast.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::size_t UnitsOf(std::string_view utf8, PositionEncoding encoding) {
  // ASCII takes one unit a byte in both encodings, so no decoding is needed.
  if (encoding == PositionEncoding::Utf8 || IsAscii(utf8)) return utf8.size();
  std::size_t units = 0;
  while (!utf8.empty()) {
    const std::size_t length = CharacterLength(utf8);
    units += UnitsOfCharacter(length, encoding);
    utf8.remove_prefix(length);
  }
  return units;
}

std::size_t BytesOfUnits(std::string_view line, std::size_t units, PositionEncoding encoding) {
  std::size_t bytes = 0;
  while (units > 0 && bytes < line.size()) {
    const std::size_t length = CharacterLength(line.substr(bytes));
    const std::size_t taken = UnitsOfCharacter(length, encoding);
    bytes += length;
    // Clamped because units is unsigned: with 1 unit left before a 4-byte character that takes 2,
    // the count stops at 0 and all 4 bytes are included.
    units -= std::min(units, taken);
  }
  return std::min(bytes, line.size());
}

std::size_t BytesOfCharacters(std::string_view line, std::size_t count) {
  std::size_t bytes = 0;
  for (; count > 0 && bytes < line.size(); --count) bytes += CharacterLength(line.substr(bytes));
  return std::min(bytes, line.size());
}

std::size_t CharactersIn(std::string_view utf8) {
  if (IsAscii(utf8)) return utf8.size();
  std::size_t count = 0;
  for (; !utf8.empty(); ++count) utf8.remove_prefix(std::min(CharacterLength(utf8), utf8.size()));
  return count;
}

}  // namespace lsp
