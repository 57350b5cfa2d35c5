#ifndef GLOSAVIEW_DECOMPILE_SOURCE_WRITER_H
#define GLOSAVIEW_DECOMPILE_SOURCE_WRITER_H

#include <cstddef>
#include <ostream>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Writes to out a help source that GLOSA compiles back to the same help
// file, byte for byte, and, with the unit's names, to the same unit: lines
// ended by CR LF, in code page 850 (or in UTF-8 behind a byte order mark
// where GLOSA would otherwise take the bytes for UTF-8). What the source
// cannot give back goes to problems, one line each, "FILE: place: what",
// and the source is then the closest one. Returns how many problems there
// were. Nothing of it grows with the number of topics.
std::size_t DecompileHelpFile(const HelpFile& file, std::ostream& out, std::ostream& problems);

}  // namespace glosaview

#endif
