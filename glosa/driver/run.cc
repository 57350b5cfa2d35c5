#include "glosa/driver/run.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/diagnostics/guarded_file_stream.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/driver/command_line.h"
#include "glosa/driver/output_files.h"
#include "glosa/driver/watch_loop.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/host/halt.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/topic_compiler.h"
#include "glosa/streams/stream_registration.h"
#include "language/file_name.h"

namespace glosa {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The runtime's generic report, built without the heap, which may be what
// ran out; returns the exit code, which an interrupt meanwhile replaces.
int ReportRuntimeFailureOn(Host& host, const RunTermination& end) {
  char report[128];
  const int length =
      std::snprintf(report, sizeof report, "Runtime error %03d at %.*s.\r\n", end.ExitCode & 0xFF,
                    static_cast<int>(end.Place.size()), end.Place.data());
  try {
    host.WriteOutput(std::string_view(report, std::min<std::size_t>(length, sizeof report - 1)));
  } catch (const RunTermination& interrupted) {
    return interrupted.ExitCode;
  } catch (const std::bad_alloc&) {
    // The report is lost; the exit code still tells the failure.
  }
  return end.ExitCode;
}

// One run: the names, the streams and every end of the run.
class Run {
 public:
  explicit Run(Host& host) : RunHost(host) { Report.FollowLineCount(Lines.LineCount()); }

  int Execute(const std::vector<std::string>& arguments);

 private:
  void Main(const std::vector<std::string>& arguments);
  [[noreturn]] void RefuseOption(const std::string& option);
  void DeriveOutputNames(const std::vector<std::string>& parameters);
  void RefuseSharedOutputs();
  void OpenStreams();
  void FinishOutputs();
  void Finish(const RunTermination& end);
  void ExitHandler();
  void ReportRuntimeFailure();

  Host& RunHost;
  std::string SourceName;
  std::string HelpName;
  std::string SymbolName;
  Diagnostics Report{RunHost, SourceName};
  LineReader Lines{Report};
  StreamRegistry Registry;
  TopicCompiler Compiler{Report, Lines, Registry};

  RunTermination End;
  bool ExitHandlerInstalled = false;
  OutputFiles Outputs{RunHost, Report};
  std::optional<GuardedFileStream> SourceStream;
  std::unique_ptr<GuardedFileStream> SymbolStream;
  std::unique_ptr<GuardedFileStream> HelpStream;
};

int Run::Execute(const std::vector<std::string>& arguments) {
  try {
    Main(arguments);
    Finish({0, true, {}});
  } catch (const RunTermination& end) {
    Finish(end);
  } catch (const std::bad_alloc&) {
    Finish({HeapOverflowCode, false, "heap"});
  }
  return End.ExitCode & 0xFF;
}

void Run::Main(const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  Report.PrintText(messages::Banner);
  if (line.Version) return;
  if (line.UnknownOption) RefuseOption(*line.UnknownOption);
  if (line.Help) {
    Report.PrintText(std::string(messages::Usage) + std::string(messages::Options));
    return;
  }
  if (line.NoWait) Report.SkipWait();
  const std::vector<std::string>& parameters = line.Names;
  if (parameters.empty()) {
    Report.PrintText(messages::Usage);
    return;
  }
  SourceName = SourceNameOf(line);
  if (!SourceExists(RunHost, SourceName)) {
    Report.FatalError(messages::MissingSource, SourceName);
  }
  DeriveOutputNames(parameters);
  RefuseSharedOutputs();
  ExitHandlerInstalled = true;
  RegisterHelpTypes(Registry);
  OpenStreams();
  Compiler.CompileHelp(*SourceStream, std::move(HelpStream), *SymbolStream, SymbolStream->FileName);
  FinishOutputs();
  Report.PromptAndWait();
}

// A mistyped option is told at once, with no wait: it may have been meant
// to be --no-wait.
void Run::RefuseOption(const std::string& option) {
  Report.PrintText(std::string(ErrorLabel) + ": " + MessageText(messages::UnknownOption, option) +
                   std::string(LineEnd) + std::string(messages::Usage) +
                   std::string(messages::Options));
  Halt(1);
}

void Run::DeriveOutputNames(const std::vector<std::string>& parameters) {
  HelpName = parameters.size() >= 2 ? DefaultExtension(parameters[1], HelpFileExtension, false)
                                    : DefaultExtension(SourceName, HelpFileExtension, true);
  // Derived from the help file's name, directory included, not the source's.
  SymbolName = parameters.size() >= 3 ? DefaultExtension(parameters[2], UnitExtension, false)
                                      : DefaultExtension(HelpName, UnitExtension, true);
}

// Creating an output must never empty the source or the other output.
void Run::RefuseSharedOutputs() {
  for (const std::string* output : {&HelpName, &SymbolName}) {
    if (RunHost.SameFile(SourceName, *output)) {
      Report.FatalError(messages::OutputIsSource, *output);
    }
  }
  if (RunHost.SameFile(HelpName, SymbolName)) {
    Report.FatalError(messages::SameOutputs, HelpName, SymbolName);
  }
}

void Run::OpenStreams() {
  Outputs.Locate({SymbolName, HelpName}, SourceName);
  SourceStream.emplace(RunHost, Report, SourceName, ReadMode, DiskBufferSize);
  SymbolStream = Outputs.Create(SymbolName, DiskBufferSize);
  HelpStream = Outputs.Create(HelpName, DiskBufferSize);
}

// The help file was closed by the compilation. Every file is closed, and
// every failure reported, before the outputs take the place of the files
// they replace: the wait that follows finds them whole and in place.
void Run::FinishOutputs() {
  SymbolStream->Close();
  SourceStream->Close();
  Outputs.PutInPlace();
}

void Run::Finish(const RunTermination& end) {
  End = end;
  if (ExitHandlerInstalled) {
    // An end raised inside the handler ends the run at once, skipping the rest.
    try {
      ExitHandler();
    } catch (const RunTermination& inner) {
      End = inner;
    }
  }
  if (!End.Reported) ReportRuntimeFailure();
}

// A run that failed writes nothing more and says nothing more of its files:
// they are released as they stand, and the temporaries go. After a
// completed run all is closed and in place already.
void Run::ExitHandler() {
  HelpStream.reset();
  SymbolStream.reset();
  SourceStream.reset();
  try {
    Outputs.Abandon();
  } catch (const std::bad_alloc&) {
    // The temporaries are left for the next run to remove.
  }
  if (End.ExitCode == RangeErrorCode) {
    RunHost.WriteOutput(std::string(ErrorLabel) + ": " + MessageText(messages::MemoryOverflow) +
                        std::string(LineEnd));
    End.Reported = true;
    End.ExitCode = 1;
  }
}

void Run::ReportRuntimeFailure() {
  End.ExitCode = ReportRuntimeFailureOn(RunHost, End);
}

// A watch is a run of runs: each compile is the run of a command line of
// its own.
int RunOrWatch(Host& host, const std::vector<std::string>& arguments) {
  const CommandLine line = ParseCommandLine(arguments);
  if (!AsksToWatch(line)) {
    Run run(host);
    return run.Execute(arguments);
  }
  const std::vector<std::string> compileArguments = CompileArguments(arguments, line);
  return WatchSource(host, SourceNameOf(line),
                     [&](Host& console) { return RunGlosa(console, compileArguments); });
}

}  // namespace

int RunGlosa(Host& host, const std::vector<std::string>& arguments) {
  int exitCode = 0;
  try {
    exitCode = RunOrWatch(host, arguments);
  } catch (const std::bad_alloc&) {
    // Not even the run's own objects could be made.
    exitCode = ReportRuntimeFailureOn(host, {HeapOverflowCode, false, "heap"}) & 0xFF;
  }
  host.ReleaseTemporaries();
  // The run's reports go out last; an interrupt while they wait to go ends
  // the run as any other.
  try {
    host.FlushOutput();
  } catch (const RunTermination& interrupted) {
    exitCode = interrupted.ExitCode & 0xFF;
  }
  return exitCode;
}

}  // namespace glosa
