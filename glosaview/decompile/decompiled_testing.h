#ifndef GLOSAVIEW_DECOMPILE_DECOMPILED_TESTING_H
#define GLOSAVIEW_DECOMPILE_DECOMPILED_TESTING_H

#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview::testing_support {

// What DecompileHelpFile wrote: the source, and its problems line by line.
struct Decompiled {
  std::string Bytes;
  std::vector<std::string> Problems;
};

Decompiled Decompile(const HelpFile& file);

}  // namespace glosaview::testing_support

#endif
