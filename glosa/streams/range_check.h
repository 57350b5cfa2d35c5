#ifndef GLOSA_STREAMS_RANGE_CHECK_H
#define GLOSA_STREAMS_RANGE_CHECK_H

#include <concepts>
#include <limits>
#include <string>
#include <utility>

#include "glosa/host/halt.h"

namespace glosa {

// Narrows value to To, ending the run as a range violation when it does not
// fit. place names the operation for the runtime report.
template <std::integral To, std::integral From>
To CheckedNarrow(From value, const char* place) {
  if (!std::in_range<To>(value)) RangeError(place);
  return static_cast<To>(value);
}

// Ends the run as a range violation unless low <= value <= high.
template <std::integral T>
void CheckRange(T value, T low, T high, const char* place) {
  if (value < low || value > high) RangeError(place);
}

}  // namespace glosa

#endif
