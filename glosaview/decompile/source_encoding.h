#ifndef GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H
#define GLOSAVIEW_DECOMPILE_SOURCE_ENCODING_H

#include <string>

namespace glosaview {

// The source in the form GLOSA reads back as the same code page 850 bytes:
// as it is, or, where GLOSA would take it for UTF-8, every character in
// UTF-8 behind a byte order mark.
std::string ForGlosa(std::string cp850);

}  // namespace glosaview

#endif
