#ifndef GLOSAHELP_CALLER_WINDOW_H
#define GLOSAHELP_CALLER_WINDOW_H

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "glosahelp/glosahelp.h"

// The window settings of a program built against any 1.x header: the
// structure only grows at its end, and its first member, size, says how
// much of it the program has.
namespace glosahelp {

// The size of struct glosa_help_window in each release that changed it,
// from 1.0; the last is this library's, and a release that adds members
// appends its own.
inline constexpr std::array<std::size_t, 1> WindowSizes = {sizeof(glosa_help_window)};

// Fills size bytes at window with the default window and its size, zeroing
// the members of releases later than this library's; false, and nothing
// written, for a size below the first release's.
bool FillDefaultWindow(void* window, std::size_t size,
                       std::span<const std::size_t> releaseSizes = WindowSizes);

// The window as this library reads it: the members of the latest release
// whose structure the given size covers, the defaults for those of later
// ones, and nothing read past that size. Nothing for a size below the first
// release's.
std::optional<glosa_help_window> CallersWindow(
    const void* given, std::span<const std::size_t> releaseSizes = WindowSizes);

// The size a program's window claims.
std::size_t ClaimedSize(const void* given);

}  // namespace glosahelp

#endif
