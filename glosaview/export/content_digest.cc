/*
 * Feeds the bytes to nettle's SHA-256 state and gives the result as text; since taking it resets
 * the state, Hex is to be called once, after the last Add.
 */
#include "glosaview/export/content_digest.h"

#include <array>
#include <cstdint>

namespace glosaview {

ContentDigest::ContentDigest() {
  sha256_init(&Context);
}

void ContentDigest::Add(std::string_view bytes) {
  sha256_update(&Context, bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()));
}

std::string ContentDigest::Hex() {
  std::array<uint8_t, SHA256_DIGEST_SIZE> digest{};
  sha256_digest(&Context, digest.size(), digest.data());
  static constexpr char Digits[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : digest) {
    // High half first: 0xA5 gives "a5".
    hex += Digits[byte >> 4];
    hex += Digits[byte & 0xF];
  }
  return hex;
}

}  // namespace glosaview
