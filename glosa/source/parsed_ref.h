#ifndef GLOSA_SOURCE_PARSED_REF_H
#define GLOSA_SOURCE_PARSED_REF_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"

namespace glosa {

// One cross-reference found in a topic's text.
struct ParsedRef {
  // 1-based position of the display text in the topic's text.
  uint16_t Offset = 0;
  // Characters of the display text.
  uint8_t Length = 0;
  // The column of its brace, in a line of at most 253 characters.
  uint8_t Column = 0;
  // The source line it stands on.
  LineNumber Line = 0;
  // Where its target name lies among the names of the topic's references.
  uint32_t NameStart = 0;
  uint32_t NameLength = 0;
  // What the tabs before the brace add to its column on a screen.
  uint16_t TabColumns = 0;
};

// The references of one topic, in source order. Their target names lie
// back to back in one block, which the references of the next topic reuse.
class TopicRefs {
 public:
  // The name as written, blanks included.
  void Add(std::string_view name, uint16_t offset, uint8_t length, SourcePlace place);
  void Clear();

  std::size_t Count() const { return Refs.size(); }
  const ParsedRef& operator[](std::size_t i) const { return Refs[i]; }
  static SourcePlace PlaceOf(const ParsedRef& ref) {
    return {ref.Line, ref.Column, ref.TabColumns};
  }
  std::string_view NameOf(const ParsedRef& ref) const {
    return std::string_view(Names).substr(ref.NameStart, ref.NameLength);
  }
  std::vector<ParsedRef>::const_iterator begin() const { return Refs.begin(); }
  std::vector<ParsedRef>::const_iterator end() const { return Refs.end(); }

 private:
  std::vector<ParsedRef> Refs;
  std::string Names;
};

}  // namespace glosa

#endif
