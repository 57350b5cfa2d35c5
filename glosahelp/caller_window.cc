/*
 * Fills and reads a window structure whose length may differ between the program and this library.
 * Its leading size field tells the length: FillDefaultWindow stores it, and CallersWindow reads it
 * back to decide how many bytes to copy over the defaults. Both refuse a size below the first
 * release's.
 */
#include "glosahelp/caller_window.h"

#include <algorithm>
#include <cstring>

namespace glosahelp {
namespace {

glosa_help_window Defaults() {
  glosa_help_window window{};
  window.size = sizeof window;
  window.column = 2;
  window.row = 1;
  return window;
}

// How many bytes of a window of that size this library reads: those of the
// latest release it covers.
std::size_t ReadSize(std::size_t size, std::span<const std::size_t> releaseSizes) {
  std::size_t covered = 0;
  for (std::size_t release : releaseSizes) {
    // The sizes must ascend: with releases of 80 and 96 bytes, a size of 90 gives 80, and the
    // bytes past them are not read.
    if (release <= size) covered = release;
  }
  return std::min(covered, sizeof(glosa_help_window));
}

}  // namespace

bool FillDefaultWindow(void* window, std::size_t size, std::span<const std::size_t> releaseSizes) {
  if (window == nullptr || releaseSizes.empty() || size < releaseSizes.front()) return false;
  glosa_help_window defaults = Defaults();
  defaults.size = size;
  const std::size_t known = std::min(size, sizeof defaults);
  std::memcpy(window, &defaults, known);
  std::memset(static_cast<char*>(window) + known, 0, size - known);
  return true;
}

std::size_t ClaimedSize(const void* given) {
  std::size_t size = 0;
  std::memcpy(&size, given, sizeof size);
  return size;
}

std::optional<glosa_help_window> CallersWindow(const void* given,
                                               std::span<const std::size_t> releaseSizes) {
  const std::size_t size = ClaimedSize(given);
  if (releaseSizes.empty() || size < releaseSizes.front()) return std::nullopt;
  glosa_help_window window = Defaults();
  std::memcpy(&window, given, ReadSize(size, releaseSizes));
  // The copy brought in the caller's size, while this structure is a full one of the library's.
  window.size = sizeof window;
  return window;
}

}  // namespace glosahelp
