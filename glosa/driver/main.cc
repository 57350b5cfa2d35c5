#include <string>
#include <vector>

#include "glosa/driver/run.h"
#include "glosa/host/real_host.h"

// Each argument reaches the compiler as one name, blanks and all.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  glosa::RealHost::InstallSignalHandlers();
  glosa::RealHost host;
  return glosa::RunGlosa(host, arguments);
}
