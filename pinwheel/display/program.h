#ifndef PINWHEEL_DISPLAY_PROGRAM_H
#define PINWHEEL_DISPLAY_PROGRAM_H

#include <ostream>
#include <string>
#include <vector>

#include "pinwheel/display/settings.h"

namespace pinwheel {

// The whole program as its entry point runs it: the command line, the
// settings from the environment, the session. The usage and the version go
// to the output, every message to the errors, each as a line of its own
// that begins with "pinwheel: ". Gives the exit code.
int RunPinwheelProgram(const std::vector<std::string>& arguments, const Environment& environment,
                       std::ostream& output, std::ostream& errors);

}  // namespace pinwheel

#endif
