/*
 * Builds and releases the length-prefixed copies that HeapString reads back.
 */
#include "glosa/streams/heap_string.h"

#include <algorithm>

namespace glosa {

HeapString NewHeapString(std::string_view text) {
  HeapString copy;
  if (text.empty()) return copy;
  // Cutting first keeps the size within the one length byte: 258 characters become 255.
  const std::string_view kept = text.substr(0, MaxHeapString);
  copy.Bytes = std::make_unique_for_overwrite<uint8_t[]>(kept.size() + 1);
  copy.Bytes[0] = static_cast<uint8_t>(kept.size());
  std::copy(kept.begin(), kept.end(), copy.Bytes.get() + 1);
  return copy;
}

void FreeHeapString(HeapString& text) {
  text.Bytes.reset();
}

}  // namespace glosa
