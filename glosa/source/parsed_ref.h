#ifndef GLOSA_SOURCE_PARSED_REF_H
#define GLOSA_SOURCE_PARSED_REF_H

#include <cstdint>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/heap_string.h"

namespace glosa {

// One cross-reference found in a topic's text.
struct ParsedRef {
  // The target name as written, blanks included; no string when empty.
  HeapString Name;
  // 1-based position of the display text in the topic's text.
  uint16_t Offset = 0;
  // Characters of the display text.
  uint8_t Length = 0;
  // The source line it stands on.
  LineNumber Line = 0;
};

// The references of one topic, in source order.
using TopicRefs = std::vector<ParsedRef>;

}  // namespace glosa

#endif
