#ifndef GLOSA_DRIVER_WATCH_LOOP_H
#define GLOSA_DRIVER_WATCH_LOOP_H

#include <functional>
#include <string>

#include "glosa/driver/command_line.h"
#include "glosa/host/host.h"

namespace glosa {

// One compile, with its console on the host given; returns its exit code.
using Compile = std::function<int(Host&)>;

// Compiles, then compiles again after each change of the source, until
// Ctrl-C, which ends the watch with exit code 0; exit code 1 when the
// source's folder cannot be watched, told in the wording asked for. Each
// compile's report comes after a line with the local time at which it
// began and the milliseconds it took (WorkTimeLine): on the console before the report, in
// the layouts for other programs on the stream that does not carry them.
int WatchSource(Host& host, const std::string& sourceName, const Wording& wording,
                const Compile& compile);

}  // namespace glosa

#endif
