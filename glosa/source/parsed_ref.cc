/*
 * Appends target names to one shared string; each start is the string's size before the append, so
 * the order matters.
 */
#include "glosa/source/parsed_ref.h"

namespace glosa {

void TopicRefs::Add(std::string_view name, uint16_t offset, uint8_t length, LineNumber line) {
  Refs.push_back(ParsedRef{offset, length, line, static_cast<uint32_t>(Names.size()),
                           static_cast<uint32_t>(name.size())});
  Names.append(name);
}

void TopicRefs::Clear() {
  Refs.clear();
  Names.clear();
}

}  // namespace glosa
