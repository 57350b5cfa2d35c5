/*
 * Keeps code page 850 text from being taken for UTF-8 by converting it only when its bytes happen
 * to read as such.
 */
#include "glosaview/decompile/source_encoding.h"

#include "common/utf8.h"
#include "glosa/host/code_page_850.h"

namespace glosaview {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool ReadsAsUtf8(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) return true;
  bool multiByte = false;
  while (!bytes.empty()) {
    const std::size_t length = common::DecodeUtf8(bytes).Length;
    if (length == 0) return false;
    multiByte = multiByte || length > 1;
    bytes.remove_prefix(length);
  }
  // Plain ASCII ends here with false: it reads the same either way and needs no conversion.
  return multiByte;
}

std::string ForGlosa(std::string cp850) {
  if (!ReadsAsUtf8(cp850)) return cp850;
  return std::string(ByteOrderMark) + glosa::Cp850ToUtf8(cp850);
}

}  // namespace glosaview
