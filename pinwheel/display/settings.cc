#include "pinwheel/display/settings.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "pinwheel/display/window_display.h"

namespace pinwheel {
namespace {

bool IsSet(const Environment& environment, const std::string& name) {
  const auto value = environment(name);
  return value && !value->empty();
}

DisplayKind DefaultDisplay(const HostFacts& host) {
  if (host.HasGraphicalDisplay && host.WindowBuilt) return DisplayKind::Window;
  if (host.StandardOutputIsTerminal) return DisplayKind::Terminal;
  return DisplayKind::Headless;
}

DisplayKind ParseDisplay(const std::string& name) {
  if (name == "window") return DisplayKind::Window;
  if (name == "terminal") return DisplayKind::Terminal;
  if (name == "headless") return DisplayKind::Headless;
  throw std::invalid_argument("PINWHEEL_DISPLAY must be window, terminal or headless, not '" +
                              name + "'");
}

unsigned long ParseFrames(const std::string& text) {
  const bool allDigits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  const unsigned long frames = allDigits ? std::strtoul(text.c_str(), nullptr, 10) : 0;
  if (frames == 0) {
    throw std::invalid_argument("PINWHEEL_FRAMES must be a whole number from 1 up, not '" + text +
                                "'");
  }
  return frames;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

HostFacts ProbeHost(const Environment& environment) {
  return {IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY"),
          WindowDisplayBuilt(), isatty(STDOUT_FILENO) == 1};
}

Settings ReadSettings(const Environment& environment, const HostFacts& host) {
  Settings settings{DefaultDisplay(host), std::nullopt, std::nullopt};
  if (IsSet(environment, "PINWHEEL_DISPLAY")) {
    settings.Display = ParseDisplay(*environment("PINWHEEL_DISPLAY"));
  }
  if (IsSet(environment, "PINWHEEL_FRAMES")) {
    settings.Frames = ParseFrames(*environment("PINWHEEL_FRAMES"));
  }
  if (IsSet(environment, "PINWHEEL_CAPTURE")) {
    settings.CaptureDirectory = *environment("PINWHEEL_CAPTURE");
  }
  return settings;
}

}  // namespace pinwheel
