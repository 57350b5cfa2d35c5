/*
 * Joins the process to one viewer run: arguments, environment and standard streams go in, and the
 * run's exit code becomes the program's.
 */
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "glosa/host/real_host.h"
#include "glosa/host/utf8_locale.h"
#include "glosaview/cli/command_line.h"
#include "glosaview/cli/run.h"
#include "glosaview/cli/terminal_output.h"

int main(int argc, char** argv) {
  // Has to precede any input or output, after which the effect of the call is
  // implementation-defined.
  std::ios::sync_with_stdio(false);
  const bool utf8 = glosa::EnvironmentIsUtf8([](const char* name) { return std::getenv(name); });
  const glosaview::TerminalOutput out(std::cout, isatty(STDOUT_FILENO) == 1, utf8);
  const glosaview::TerminalOutput err(std::cerr, isatty(STDERR_FILENO) == 1, utf8);
  // Skips the program's name, which RunViewer does not expect.
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // A watch waits for changes until Ctrl-C, which ends the wait as it ends
  // glosa's.
  if (glosaview::AsksToWatch(arguments)) glosa::RealHost::InstallSignalHandlers();
  glosa::RealHost host;
  return glosaview::RunViewer(host, arguments, std::cout, std::cerr);
}
