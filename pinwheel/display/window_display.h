#pragma once

#include <memory>

#include "machine/pc.h"

namespace pinwheel {

// Whether this build has the window display.
bool WindowDisplayBuilt();

// Opens the window display; throws std::runtime_error with a message for the
// user when the build has none or the window cannot be opened.
std::unique_ptr<PcListener> OpenWindowDisplay();

}  // namespace pinwheel
