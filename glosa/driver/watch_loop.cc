#include "glosa/driver/watch_loop.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/driver/held_console.h"
#include "glosa/host/halt.h"
#include "language/file_name.h"

namespace glosa {

namespace {

// "[14:03:27] 31 ms": the same in every language.
std::string TimeLine(const TimeOfDay& began, int64_t microseconds) {
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "[%02d:%02d:%02d] %lld ms\r\n", began.Hour, began.Minute,
                    began.Second, static_cast<long long>((microseconds + 500) / 1000));
  return std::string(line, static_cast<std::size_t>(length));
}

// The run's report goes out once the run is over, after its time line.
int CompileAndReport(Host& host, const Compile& compile) {
  HeldConsole console(host);
  const TimeOfDay began = host.LocalTime();
  const int64_t start = host.SteadyMicroseconds();
  const int exitCode = compile(console);
  host.WriteOutput(TimeLine(began, host.SteadyMicroseconds() - start));
  host.WriteOutput(console.Output());
  host.FlushOutput();
  return exitCode;
}

// Waits for a change of the source and for those that follow it closely. A
// file renamed into place is whole at once: only the changes already come
// are taken with it, so that it compiles without a wait.
FileChange AwaitChange(Host& host) {
  std::optional<FileChange> change;
  while (!change) change = host.NextFileChange(Host::NoTimeout);
  while (*change != FileChange::Lost) {
    const int quiet = *change == FileChange::Renamed ? 0 : ChangeQuietMilliseconds;
    const std::optional<FileChange> next = host.NextFileChange(quiet);
    if (!next) return *change;
    change = next;
  }
  return FileChange::Lost;
}

std::string FolderOf(const std::string& sourceName) {
  const std::string_view folder = SplitFileName(sourceName).Directory;
  return folder.empty() ? std::string(".") : std::string(folder);
}

}  // namespace

int WatchSource(Host& host, const std::string& sourceName, const Compile& compile) {
  Diagnostics report(host, sourceName);
  report.SkipWait();
  try {
    if (!host.WatchFile(sourceName).Ok()) {
      report.FatalError(messages::WatchFailed, FolderOf(sourceName));
    }
    while (CompileAndReport(host, compile) != InterruptExitCode) {
      if (AwaitChange(host) == FileChange::Lost) {
        report.FatalError(messages::WatchFailed, FolderOf(sourceName));
      }
    }
    return 0;
  } catch (const RunTermination& end) {
    return end.ExitCode == InterruptExitCode ? 0 : end.ExitCode;
  }
}

}  // namespace glosa
