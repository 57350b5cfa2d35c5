#include "pinwheel/display/session.h"

#include <unistd.h>

#include <memory>
#include <optional>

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

std::unique_ptr<PcListener> OpenDisplay(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Window:
      return OpenWindowDisplay();
    case DisplayKind::Terminal:
      return std::make_unique<TerminalDisplay>(STDIN_FILENO, STDOUT_FILENO);
    case DisplayKind::Headless:
      break;
  }
  return nullptr;
}

// Shown displays run at the pace of the emulated monitor; without one,
// every wait passes at once.
std::unique_ptr<Clock> ClockFor(DisplayKind kind, HostTime& host) {
  if (kind == DisplayKind::Headless) return std::make_unique<VirtualClock>();
  return std::make_unique<RealTimeClock>(host);
}

}  // namespace

int RunSession(const Settings& settings) {
  SteadyHostTime host;
  const std::unique_ptr<Clock> clock = ClockFor(settings.Display, host);
  Pc machine(*clock);
  std::optional<FrameCapture> capture;
  if (settings.CaptureDirectory) machine.AddListener(capture.emplace(*settings.CaptureDirectory));
  std::optional<FrameLimit> limit;
  if (settings.Frames) machine.AddListener(limit.emplace(*settings.Frames));
  BreakSignal breakSignal;
  machine.AddListener(breakSignal);
  const std::unique_ptr<PcListener> display = OpenDisplay(settings.Display);
  if (display) machine.AddListener(*display);
  return machine.Execute(RunPinwheel);
}

}  // namespace pinwheel
