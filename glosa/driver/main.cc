#include <string>

#include "glosa/driver/run.h"
#include "glosa/host/real_host.h"

// The command line reaches the compiler as one command tail, words joined
// by blanks, which it splits again by its own rules.
int main(int argc, char** argv) {
  std::string commandTail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandTail += ' ';
    commandTail += argv[i];
  }
  glosa::RealHost::InstallSignalHandlers();
  glosa::RealHost host;
  return glosa::RunGlosa(host, commandTail);
}
