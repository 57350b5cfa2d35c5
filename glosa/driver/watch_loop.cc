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
std::string TimeLine(const TimeOfDay& began, int64_t microseconds, std::string_view lineEnd) {
  char line[64];
  const int length =
      std::snprintf(line, sizeof line, "[%02d:%02d:%02d] %lld ms%.*s", began.Hour, began.Minute,
                    began.Second, static_cast<long long>((microseconds + 500) / 1000),
                    static_cast<int>(lineEnd.size()), lineEnd.data());
  return std::string(line, static_cast<std::size_t>(length));
}

void ShowTimeLine(Host& host, MessageLayout layout, const std::string& line) {
  switch (layout) {
    case MessageLayout::Console:
      host.WriteOutput(line);
      break;
    case MessageLayout::Gnu:
      host.WriteUtf8Output(line);
      break;
    case MessageLayout::Json:
      host.WriteErrors(line);
      break;
  }
  host.FlushOutput();
}

// The run's report goes out once the run is over, after its time line.
int CompileAndReport(Host& host, MessageLayout layout, const Compile& compile) {
  HeldConsole console(host);
  const TimeOfDay began = host.LocalTime();
  const int64_t start = host.SteadyMicroseconds();
  const int exitCode = compile(console);
  const int64_t took = host.SteadyMicroseconds() - start;
  ShowTimeLine(host, layout,
               TimeLine(began, took, layout == MessageLayout::Console ? "\r\n" : "\n"));
  console.Show();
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

// Only a watch that fails has reports of its own to finish.
int EndFailedWatch(Diagnostics& report, int exitCode) {
  try {
    if (!report.FinishReports()) return HeapOverflowCode;
  } catch (const RunTermination&) {
    // Interrupted while its report goes out: the watch is over all the same.
  }
  return exitCode;
}

}  // namespace

int WatchSource(Host& host, const std::string& sourceName, const Wording& wording,
                const Compile& compile) {
  Diagnostics report(host, sourceName);
  report.ChooseLayout(wording.Layout);
  report.ChooseLanguage(wording.Words);
  report.SkipWait();
  try {
    report.NameSourceOnDisk(host.FoundName(sourceName));
    if (!host.WatchFile(sourceName).Ok()) {
      report.FatalError(messages::WatchFailed, FolderOf(sourceName));
    }
    while (CompileAndReport(host, wording.Layout, compile) != InterruptExitCode) {
      if (AwaitChange(host) == FileChange::Lost) {
        report.FatalError(messages::WatchFailed, FolderOf(sourceName));
      }
    }
  } catch (const RunTermination& end) {
    if (end.ExitCode != InterruptExitCode) return EndFailedWatch(report, end.ExitCode);
  }
  return 0;
}

}  // namespace glosa
