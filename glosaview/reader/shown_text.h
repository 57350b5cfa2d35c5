#ifndef GLOSAVIEW_READER_SHOWN_TEXT_H
#define GLOSAVIEW_READER_SHOWN_TEXT_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Bytes of the file as a person reads them in UTF-8, every byte visible:
// code page 850 converted, byte 255 (the non-breaking space of references)
// shown as ␣, and control bytes (CR among them) as their pictures (␍).
std::string ShownText(std::string_view cp850);

// The unit's names for context, shown and joined by ", "; empty without.
std::string ShownNames(const HelpFile& file, uint16_t context);

// How messages name a topic: "topic Intro (contexte 3)" by its first name,
// "topic à l'octet 57 (contextes 10, 11)" without names.
std::string TopicLabel(const HelpFile& file, std::size_t topic);

}  // namespace glosaview

#endif
