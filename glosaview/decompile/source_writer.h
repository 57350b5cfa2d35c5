#ifndef GLOSAVIEW_DECOMPILE_SOURCE_WRITER_H
#define GLOSAVIEW_DECOMPILE_SOURCE_WRITER_H

#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

struct DecompiledSource {
  // Lines ended by CR LF, in code page 850 (or in UTF-8 behind a byte
  // order mark where GLOSA would otherwise take the bytes for UTF-8).
  std::string Bytes;
  // One line each, "FILE: place: what", for what the source cannot give
  // back; the source is then the closest one.
  std::vector<std::string> Problems;
};

// A help source that GLOSA compiles back to the same help file, byte for
// byte, and, with the unit's names, to the same unit.
DecompiledSource DecompileHelpFile(const HelpFile& file);

}  // namespace glosaview

#endif
