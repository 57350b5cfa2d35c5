#ifndef GLOSA_DRIVER_RUN_H
#define GLOSA_DRIVER_RUN_H

#include <string>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// One whole run of the compiler, from the banner to the exit handler, on the
// command line's arguments as the shell gave them (the program's name not
// included); returns the exit code (0 to 255).
int RunGlosa(Host& host, const std::vector<std::string>& arguments);

}  // namespace glosa

#endif
