/*
 * Packs the cross-references of a topic into small records and joins their target names in one
 * string.
 */
#include "glosa/source/parsed_ref.h"

namespace glosa {

void TopicRefs::Add(std::string_view name, uint16_t offset, uint8_t length, SourcePlace place) {
  // Names.size() is read before the append, so it is where this name starts.
  Refs.push_back(ParsedRef{offset, length, static_cast<uint8_t>(place.Column), place.Line,
                           static_cast<uint32_t>(Names.size()), static_cast<uint32_t>(name.size()),
                           static_cast<uint16_t>(place.TabColumns)});
  Names.append(name);
}

void TopicRefs::Clear() {
  Refs.clear();
  Names.clear();
}

}  // namespace glosa
