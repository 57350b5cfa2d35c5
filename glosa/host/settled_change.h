#ifndef GLOSA_HOST_SETTLED_CHANGE_H
#define GLOSA_HOST_SETTLED_CHANGE_H

#include <cstdint>
#include <string>

#include "glosa/host/host.h"

// What every program that watches a file makes of its changes.
namespace glosa {

// Changes of a file that come within this time of each other are one: an
// editor that writes a file twice gets one compile.
inline constexpr int ChangeQuietMilliseconds = 50;

// Waits for a change of the watched file and for those that follow it
// closely; Lost when the watch cannot go on. A file renamed into place is
// whole at once: only the changes already come are taken with it, so that
// it is used without a wait.
FileChange AwaitSettledChange(Host& host);
// The same from a change already taken: waits for those that follow it.
FileChange SettleChange(Host& host, FileChange first);

// "[14:03:27] 31 ms", the line that tells when a piece of work that a change
// brought began and how long it took: the same in every language.
std::string WorkTimeLine(const TimeOfDay& began, int64_t microseconds);

}  // namespace glosa

#endif
