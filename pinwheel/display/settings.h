#ifndef PINWHEEL_DISPLAY_SETTINGS_H
#define PINWHEEL_DISPLAY_SETTINGS_H

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pinwheel {

enum class DisplayKind { Window, Terminal, Headless };

// What the host offers when PINWHEEL_DISPLAY leaves the choice open.
struct HostFacts {
  bool HasGraphicalDisplay;
  bool WindowBuilt;
  bool StandardOutputIsTerminal;
};

struct Settings {
  DisplayKind Display;
  // What to show instead when the display was not asked for by name and
  // cannot be opened (a window without a reachable graphical display).
  std::optional<DisplayKind> Fallback;
  std::optional<unsigned long> Frames;
  std::optional<std::filesystem::path> CaptureDirectory;
};

using Environment = std::function<std::optional<std::string>(const std::string& name)>;

Environment ProcessEnvironment();
HostFacts ProbeHost(const Environment& environment);

// Reads PINWHEEL_DISPLAY, PINWHEEL_FRAMES and PINWHEEL_CAPTURE; throws
// std::invalid_argument with a message for the user on a bad value.
Settings ReadSettings(const Environment& environment, const HostFacts& host);

}  // namespace pinwheel

#endif
