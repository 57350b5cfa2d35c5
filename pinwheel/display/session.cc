#include "pinwheel/display/session.h"

#include <unistd.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "pinwheel/display/break_signal.h"
#include "pinwheel/display/frame_capture.h"
#include "pinwheel/display/frame_limit.h"
#include "pinwheel/display/real_time_clock.h"
#include "pinwheel/display/terminal_display.h"
#include "pinwheel/display/window_display.h"
#include "pinwheel/effect/pinwheel_run.h"
#include "pinwheel/machine/virtual_clock.h"

namespace pinwheel {
namespace {

struct OpenDisplay {
  DisplayKind Kind;
  std::unique_ptr<PcListener> Listener;  // none when headless
};

OpenDisplay Open(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Window:
      return {kind, OpenWindowDisplay()};
    case DisplayKind::Terminal:
      return {kind, std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO)};
    case DisplayKind::Headless:
      break;
  }
  return {kind, nullptr};
}

const char* InsteadText(DisplayKind kind) {
  return kind == DisplayKind::Terminal ? "drawing in the terminal instead"
                                       : "running without a display instead";
}

// A display that the user did not ask for by name and that cannot be opened
// gives way to the fallback, with one line that says why.
OpenDisplay OpenChosen(const Settings& settings, std::ostream& messages) {
  if (!settings.Fallback) return Open(settings.Display);
  try {
    return Open(settings.Display);
  } catch (const std::runtime_error& error) {
    messages << "pinwheel: " << error.what() << "; " << InsteadText(*settings.Fallback) << '\n';
  }
  return Open(*settings.Fallback);
}

}  // namespace

std::unique_ptr<Clock> ClockFor(DisplayKind shown, const Settings& settings, HostTime& host) {
  if (shown == DisplayKind::Headless && settings.Frames) return std::make_unique<VirtualClock>();
  return std::make_unique<RealTimeClock>(host);
}

// The capture's directory is made before any display opens, so that a bad
// one is reported before a window flashes up.
int RunSession(const Settings& settings, std::ostream& messages) {
  std::optional<FrameCapture> capture;
  if (settings.CaptureDirectory) capture.emplace(*settings.CaptureDirectory);
  BreakSignal breakSignal;
  const OpenDisplay display = OpenChosen(settings, messages);
  SteadyHostTime host;
  const std::unique_ptr<Clock> clock = ClockFor(display.Kind, settings, host);
  Pc machine(*clock);
  if (capture) machine.AddListener(*capture);
  std::optional<FrameLimit> limit;
  if (settings.Frames) machine.AddListener(limit.emplace(*settings.Frames));
  machine.AddListener(breakSignal);
  if (display.Listener) machine.AddListener(*display.Listener);
  return machine.Execute(RunPinwheel);
}

}  // namespace pinwheel
