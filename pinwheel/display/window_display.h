#ifndef PINWHEEL_DISPLAY_WINDOW_DISPLAY_H
#define PINWHEEL_DISPLAY_WINDOW_DISPLAY_H

#include <memory>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Whether this build has the window display.
bool WindowDisplayBuilt();

// Opens the window display; throws std::runtime_error with a message for the
// user when the build has none or the window cannot be opened.
std::unique_ptr<PcListener> OpenWindowDisplay();

}  // namespace pinwheel

#endif
