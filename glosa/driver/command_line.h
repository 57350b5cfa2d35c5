#ifndef GLOSA_DRIVER_COMMAND_LINE_H
#define GLOSA_DRIVER_COMMAND_LINE_H

#include <string>
#include <string_view>

#include "glosa/host/host.h"

namespace glosa {

// Adds extension (given in capitals) to name unless the name has one; with
// replace, puts it in place of the name's extension. The added extension is
// in lower case when the base name has a lower-case letter.
std::string DefaultExtension(std::string_view name, std::string_view extension, bool replace);

// The existence test of the source: an existing directory counts too.
bool SourceExists(Host& host, std::string_view name);

}  // namespace glosa

#endif
