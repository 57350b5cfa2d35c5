#ifndef GLOSA_DRIVER_RUN_H
#define GLOSA_DRIVER_RUN_H

#include <string_view>

#include "glosa/host/host.h"

namespace glosa {

// One whole run of the compiler on a command tail, from the banner to the
// exit handler; returns the exit code (0 to 255).
int RunGlosa(Host& host, std::string_view commandTail);

}  // namespace glosa

#endif
