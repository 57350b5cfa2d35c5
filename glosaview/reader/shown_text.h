#ifndef GLOSAVIEW_READER_SHOWN_TEXT_H
#define GLOSAVIEW_READER_SHOWN_TEXT_H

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

}  // namespace glosaview

#endif
