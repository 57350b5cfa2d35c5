/*
 * Works out how a run is shown and how long it lasts from environment variables and facts about
 * the host. The defaults come from the host alone, and then each variable replaces its own field,
 * so an unset one leaves the default in place. Variables are looked up through a function that the
 * caller passes in, which lets a fixed set stand in for the process environment. A bad value ends
 * in std::invalid_argument with a text that quotes it.
 */
#include "pinwheel/display/settings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "pinwheel/display/window_display.h"

namespace pinwheel {
namespace {

// A variable set to nothing counts as not set.
bool IsSet(const Environment& environment, const std::string& name) {
  const auto value = environment(name);
  return value && !value->empty();
}

DisplayKind DisplayWithoutWindow(const HostFacts& host) {
  return host.StandardOutputIsTerminal ? DisplayKind::Terminal : DisplayKind::Headless;
}

// HasGraphicalDisplay comes from a variable being set, which does not prove that a window can
// open, so the window is the one default with a fallback.
Settings DefaultSettings(const HostFacts& host) {
  if (host.HasGraphicalDisplay && host.WindowBuilt) {
    return {DisplayKind::Window, DisplayWithoutWindow(host), std::nullopt, std::nullopt};
  }
  return {DisplayWithoutWindow(host), std::nullopt, std::nullopt, std::nullopt};
}

DisplayKind ParseDisplay(const std::string& name) {
  if (name == "window") return DisplayKind::Window;
  if (name == "terminal") return DisplayKind::Terminal;
  if (name == "headless") return DisplayKind::Headless;
  throw std::invalid_argument("PINWHEEL_DISPLAY must be window, terminal or headless, not '" +
                              name + "'");
}

// Digits only: no sign, no blanks, nothing after the number.
unsigned long ParseFrames(const std::string& text) {
  unsigned long frames = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars accepts no sign and no leading blank, so "+3" and " 5" are
  // errors here, while "5x" gives 5 and is caught by stop falling short of end.
  const auto [stop, error] = std::from_chars(text.data(), end, frames);
  // Tested first, since an overflow would otherwise be reported as not being a whole number.
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument("PINWHEEL_FRAMES must be at most " +
                                std::to_string(std::numeric_limits<unsigned long>::max()) +
                                ", not '" + text + "'");
  }
  if (error != std::errc{} || stop != end || frames == 0) {
    throw std::invalid_argument("PINWHEEL_FRAMES must be a whole number from 1 up, not '" + text +
                                "'");
  }
  return frames;
}

}  // namespace

Environment ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    // A null stays apart from an empty value, a difference on which the PINWHEEL_FRAMES check in
    // ReadSettings relies.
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
  Settings settings = DefaultSettings(host);
  if (IsSet(environment, "PINWHEEL_DISPLAY")) {
    settings.Display = ParseDisplay(*environment("PINWHEEL_DISPLAY"));
    settings.Fallback = std::nullopt;
  }
  // An empty count is refused rather than taken as no limit: it is most
  // likely a script's variable that was never set.
  if (const std::optional<std::string> frames = environment("PINWHEEL_FRAMES")) {
    settings.Frames = ParseFrames(*frames);
  }
  if (IsSet(environment, "PINWHEEL_CAPTURE")) {
    settings.CaptureDirectory = *environment("PINWHEEL_CAPTURE");
  }
  return settings;
}

}  // namespace pinwheel
