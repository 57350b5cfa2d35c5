#ifndef GLOSA_SOURCE_TOPIC_DEF_H
#define GLOSA_SOURCE_TOPIC_DEF_H

#include <cstdint>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/source_place.h"
#include "glosa/streams/heap_string.h"

namespace glosa {

// One name of a topic header with its context number.
struct TopicDef {
  TopicDef(std::string_view name, uint16_t value, SourcePlace place)
      : Name(NewHeapString(name)), Value(value), Place(place) {}

  HeapString Name;
  uint16_t Value;
  // Where the name begins, in the header's line.
  SourcePlace Place;
};

// The names of one header, newest first: for 'A, B, C' the list reads C, B,
// A. Empty when the line is not a header.
using TopicDefList = std::vector<TopicDef>;

}  // namespace glosa

#endif
