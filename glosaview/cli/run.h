#ifndef GLOSAVIEW_CLI_RUN_H
#define GLOSAVIEW_CLI_RUN_H

#include <ostream>
#include <string>
#include <vector>

#include "glosa/host/host.h"

namespace glosaview {

// Exit codes. --check says 1 for findings and 2 for a file it cannot read.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;
inline constexpr int ExitFindings = 1;
inline constexpr int ExitUnreadable = 2;

// One whole run of the viewer on its arguments (the program's name not
// included): files through the host, the mode's output on out, messages on
// err. Returns the exit code.
int RunViewer(glosa::Host& host, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err);

}  // namespace glosaview

#endif
