/*
 * Runs the viewer on the real host and the standard streams and returns its exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "glosa/host/real_host.h"
#include "glosaview/cli/run.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  glosa::RealHost host;
  return glosaview::RunViewer(host, std::vector<std::string>(argv + 1, argv + argc), std::cout,
                              std::cerr);
}
