/*
 * Hands the arguments after the program name, the environment and the output streams to
 * RunPinwheelProgram and returns its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "pinwheel/display/program.h"
#include "pinwheel/display/settings.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return pinwheel::RunPinwheelProgram(arguments, pinwheel::ProcessEnvironment(), std::cout,
                                      std::cerr);
}
