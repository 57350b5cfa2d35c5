#ifndef PINWHEEL_DISPLAY_SESSION_H
#define PINWHEEL_DISPLAY_SESSION_H

#include <ostream>

#include "pinwheel/display/settings.h"

namespace pinwheel {

// Runs the effect on an emulated PC attached to the chosen display and
// gives the program's exit code. A display that cannot be opened is
// replaced by the settings' fallback, with a note in the messages. The host
// display is put back in order before this returns, also when it throws.
int RunSession(const Settings& settings, std::ostream& messages);

}  // namespace pinwheel

#endif
