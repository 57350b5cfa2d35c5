#ifndef PINWHEEL_DISPLAY_COMMAND_LINE_H
#define PINWHEEL_DISPLAY_COMMAND_LINE_H

#include <string>
#include <string_view>
#include <vector>

namespace pinwheel {

enum class Request { Run, ShowUsage, ShowVersion };

// What the arguments ask for: nothing runs the effect, --help or --version
// alone shows the usage or the version. Throws std::invalid_argument with a
// message for the user on anything else.
Request ReadCommandLine(const std::vector<std::string>& arguments);

// The text of --help: the settings, the keys and the exit codes.
std::string_view UsageText();

// The text of --version, one line.
std::string VersionText();

}  // namespace pinwheel

#endif
