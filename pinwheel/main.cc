#include <exception>
#include <iostream>

#include "pinwheel/display/session.h"
#include "pinwheel/display/settings.h"

// The program takes no parameters: the display and the test hooks come from
// the environment.
int main() {
  try {
    const pinwheel::Environment environment = pinwheel::ProcessEnvironment();
    return pinwheel::RunSession(
        pinwheel::ReadSettings(environment, pinwheel::ProbeHost(environment)));
  } catch (const std::exception& error) {
    std::cerr << "pinwheel: " << error.what() << '\n';
    return 1;
  }
}
