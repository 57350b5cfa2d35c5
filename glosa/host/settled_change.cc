/*
 * Folds a run of file changes into its last one, asking the host for the next until a wait brings
 * none.
 */
#include "glosa/host/settled_change.h"

#include <cstdio>
#include <optional>

namespace glosa {

FileChange AwaitSettledChange(Host& host) {
  std::optional<FileChange> change;
  while (!change) change = host.NextFileChange(Host::NoTimeout);
  return SettleChange(host, *change);
}

FileChange SettleChange(Host& host, FileChange first) {
  FileChange change = first;
  while (change != FileChange::Lost) {
    // A rename takes only what is queued, but a write queued behind it becomes the change and
    // brings back the 50 ms wait.
    const int quiet = change == FileChange::Renamed ? 0 : ChangeQuietMilliseconds;
    const std::optional<FileChange> next = host.NextFileChange(quiet);
    if (!next) return change;
    change = *next;
  }
  return FileChange::Lost;
}

std::string WorkTimeLine(const TimeOfDay& began, int64_t microseconds) {
  char line[64];
  // Adding 500 before the division rounds to the nearest millisecond: 31500 gives 32.
  const int length =
      std::snprintf(line, sizeof line, "[%02d:%02d:%02d] %lld ms", began.Hour, began.Minute,
                    began.Second, static_cast<long long>((microseconds + 500) / 1000));
  return std::string(line, static_cast<std::size_t>(length));
}

}  // namespace glosa
