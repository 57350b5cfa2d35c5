/*
 * Sorts the argument list into one of three requests and holds the texts that two of them print.
 * ReadCommandLine first rejects unknown words, then judges how many are left, and reports each
 * refusal by an exception whose message is meant for the user.
 */
#include "pinwheel/display/command_line.h"

#include <stdexcept>

namespace pinwheel {
namespace {

// The text starts right after the opening bracket, so the output has no blank first line.
constexpr std::string_view Usage = R"(Usage: pinwheel [--help | --version]

A VGA effect on an emulated PC: 19 points bounce inside a square on the
320 x 200 screen, each drawn four times about the square's centre. Any key
ends it.

The environment sets it up:
  PINWHEEL_DISPLAY=window|terminal|headless
      window: an SDL2 window; terminal: braille characters in 24-bit colour;
      headless: nothing shown. Without it: the window when DISPLAY or
      WAYLAND_DISPLAY is set, else (or when the window cannot be opened)
      the terminal when standard output is one, else headless.
  PINWHEEL_FRAMES=N
      A key is typed at the N-th frame (N from 1 up): exactly N frames run,
      then the clean-up. Headless, the frames then run as fast as they can;
      otherwise every display runs at the monitor's pace, 35 frames a second.
  PINWHEEL_CAPTURE=DIR
      The screen after each frame is written as DIR/frame-00001.png, and so
      on (320 x 200, 8-bit RGB).

Keys: any key ends the run and brings text mode back; so does closing the
window. Ctrl-C (and SIGINT, SIGTERM, SIGHUP) breaks the run off, leaving the
emulated screen in mode 13h.

Exit codes: 0 after a key or the frame count, 255 after a break, 1 for a bad
argument or setting or any other failure, such as a window that
PINWHEEL_DISPLAY=window asks for and that cannot be opened (the message says
which).
)";

bool Known(const std::string& argument) {
  return argument == "--help" || argument == "--version";
}

}  // namespace

Request ReadCommandLine(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    // Unknown words are reported before the count is judged: "--help now" complains about 'now',
    // not about the pair.
    if (!Known(argument)) {
      throw std::invalid_argument("unknown argument '" + argument +
                                  "': pinwheel takes --help or --version, or nothing");
    }
  }
  if (arguments.empty()) return Request::Run;
  // Only known words get here, so a repeated --help is refused as well.
  if (arguments.size() > 1) throw std::invalid_argument("--help and --version each go alone");
  return arguments.front() == "--help" ? Request::ShowUsage : Request::ShowVersion;
}

std::string_view UsageText() {
  return Usage;
}

std::string VersionText() {
  // PINWHEEL_VERSION must expand to a string literal, as the compiler joins it to its neighbours.
  return "pinwheel " PINWHEEL_VERSION "\n";
}

}  // namespace pinwheel
