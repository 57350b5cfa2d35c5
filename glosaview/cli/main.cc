#include <iostream>
#include <string>
#include <vector>

#include "glosa/host/real_host.h"
#include "glosaview/cli/command_line.h"
#include "glosaview/cli/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // A watch waits for changes until Ctrl-C, which ends the wait as it ends
  // glosa's.
  if (glosaview::AsksToWatch(arguments)) glosa::RealHost::InstallSignalHandlers();
  glosa::RealHost host;
  return glosaview::RunViewer(host, arguments, std::cout, std::cerr);
}
