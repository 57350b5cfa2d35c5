#ifndef GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H
#define GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H

#include <string>
#include <string_view>

namespace glosaview {

// True when bytes are valid UTF-8 holding at least one sequence of more
// than one byte, or begin with the UTF-8 byte order mark: GLOSA reads such
// a source as UTF-8.
bool ReadsAsUtf8(std::string_view bytes);

// The source in the form GLOSA reads back as the same code page 850 bytes:
// as it is, or, where GLOSA would take it for UTF-8, every character in
// UTF-8 behind a byte order mark.
std::string ForGlosa(std::string cp850);

}  // namespace glosaview

#endif
