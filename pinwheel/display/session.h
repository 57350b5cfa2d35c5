#ifndef PINWHEEL_DISPLAY_SESSION_H
#define PINWHEEL_DISPLAY_SESSION_H

#include <memory>
#include <ostream>

#include "pinwheel/display/host_time.h"
#include "pinwheel/display/settings.h"
#include "pinwheel/machine/clock.h"

namespace pinwheel {

// Runs the effect on an emulated PC attached to the chosen display and
// gives the program's exit code. A display that cannot be opened is
// replaced by the settings' fallback, with a note in the messages. The host
// display is put back in order before this returns, also when it throws.
int RunSession(const Settings& settings, std::ostream& messages);

// The clock of a run on the display shown. Displays run at the pace of the
// emulated monitor, and so does a headless run that only a key or a signal
// ends; a headless run of a set number of frames lets every wait pass at
// once.
std::unique_ptr<Clock> ClockFor(DisplayKind shown, const Settings& settings, HostTime& host);

}  // namespace pinwheel

#endif
