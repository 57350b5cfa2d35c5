#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "glosa/host/real_host.h"
#include "glosa/host/utf8_locale.h"
#include "glosaview/cli/run.h"
#include "glosaview/cli/terminal_output.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const bool utf8 = glosa::EnvironmentIsUtf8([](const char* name) { return std::getenv(name); });
  const glosaview::TerminalOutput out(std::cout, isatty(STDOUT_FILENO) == 1, utf8);
  const glosaview::TerminalOutput err(std::cerr, isatty(STDERR_FILENO) == 1, utf8);
  glosa::RealHost host;
  return glosaview::RunViewer(host, std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
}
