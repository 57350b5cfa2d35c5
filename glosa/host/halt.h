#ifndef GLOSA_HOST_HALT_H
#define GLOSA_HOST_HALT_H

#include <string>

namespace glosa {

// Runtime failure codes that end a run with the generic runtime report.
inline constexpr int RangeErrorCode = 201;
inline constexpr int HeapOverflowCode = 203;
inline constexpr int InvalidRegistrationCode = 212;
inline constexpr int CollectionOverflowCode = 214;
inline constexpr int InterruptExitCode = 255;

// Thrown, never caught on the way, to unwind a run to its entry point, which
// runs the exit handler and returns ExitCode. It derives from nothing so that
// no handler for ordinary exceptions can swallow it.
struct RunTermination {
  int ExitCode = 0;
  // False for a runtime failure whose generic report is still due.
  bool Reported = true;
  std::string Place;
};

// Ends the run with the given exit code; everything due has been said.
[[noreturn]] void Halt(int exitCode);

// Ends the run as a runtime failure (range violation, collection error, ...).
[[noreturn]] void RunError(int code, std::string place);

// Ends the run as a range violation: a value outside the bounds of its type.
[[noreturn]] void RangeError(std::string place);

}  // namespace glosa

#endif
