/*
 * Ends a run by throwing RunTermination; Reported tells the catcher whether the generic report is
 * still due.
 */
#include "glosa/host/halt.h"

#include <utility>

namespace glosa {

void Halt(int exitCode) {
  throw RunTermination{exitCode, true, {}};
}

void RunError(int code, std::string place) {
  throw RunTermination{code, false, std::move(place)};
}

void RangeError(std::string place) {
  RunError(RangeErrorCode, std::move(place));
}

}  // namespace glosa
