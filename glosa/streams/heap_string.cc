#include "glosa/streams/heap_string.h"

#include <algorithm>
#include <limits>

namespace glosa {

namespace {

// The most characters one length byte counts.
constexpr std::size_t ShortStringLimit = std::numeric_limits<uint8_t>::max();

}  // namespace

std::string_view HeapString::View() const {
  if (IsNone()) return {};
  return {reinterpret_cast<const char*>(Bytes.get() + 1), Bytes[0]};
}

HeapString NewHeapString(std::string_view text) {
  HeapString copy;
  if (text.empty()) return copy;
  const std::string_view kept = text.substr(0, ShortStringLimit);
  copy.Bytes = std::make_unique_for_overwrite<uint8_t[]>(kept.size() + 1);
  copy.Bytes[0] = static_cast<uint8_t>(kept.size());
  std::copy(kept.begin(), kept.end(), copy.Bytes.get() + 1);
  return copy;
}

void FreeHeapString(HeapString& text) {
  text.Bytes.reset();
}

}  // namespace glosa
