/*
 * Chooses between printing a text and running a session, and turns any standard exception on the
 * way into one error line and exit code 1.
 */
#include "pinwheel/display/program.h"

#include <exception>

#include "pinwheel/display/command_line.h"
#include "pinwheel/display/session.h"

namespace pinwheel {

int RunPinwheelProgram(const std::vector<std::string>& arguments, const Environment& environment,
                       std::ostream& output, std::ostream& errors) {
  try {
    // Usage and version return before the settings are read, so a bad setting can't block --help.
    switch (ReadCommandLine(arguments)) {
      case Request::ShowUsage:
        output << UsageText();
        return 0;
      case Request::ShowVersion:
        output << VersionText();
        return 0;
      case Request::Run:
        break;
    }
    return RunSession(ReadSettings(environment, ProbeHost(environment)), errors);
  } catch (const std::exception& error) {
    errors << "pinwheel: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace pinwheel
