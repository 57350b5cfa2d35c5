#include "glosa/driver/watch_loop.h"

#include <cstdint>
#include <optional>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/driver/held_console.h"
#include "glosa/host/halt.h"
#include "glosa/host/settled_change.h"
#include "language/file_name.h"

namespace glosa {

namespace {

void ShowTimeLine(Host& host, MessageLayout layout, const std::string& line) {
  switch (layout) {
    case MessageLayout::Console:
      host.WriteOutput(line);
      break;
    case MessageLayout::Gnu:
      host.WriteUtf8Output(line);
      break;
    // Standard output is the other program's: the line goes to people.
    case MessageLayout::Json:
    case MessageLayout::Listener:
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
               WorkTimeLine(began, took) + (layout == MessageLayout::Console ? "\r\n" : "\n"));
  console.Show();
  host.FlushOutput();
  return exitCode;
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
      if (AwaitSettledChange(host) == FileChange::Lost) {
        report.FatalError(messages::WatchFailed, FolderOf(sourceName));
      }
    }
  } catch (const RunTermination& end) {
    if (end.ExitCode != InterruptExitCode) return EndFailedWatch(report, end.ExitCode);
  }
  return 0;
}

}  // namespace glosa
