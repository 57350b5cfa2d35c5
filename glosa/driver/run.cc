#include "glosa/driver/run.h"

#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>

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
#include "glosa/symbols/symbol_header_writer.h"
#include "language/file_name.h"

namespace glosa {

namespace {

// The runtime's generic report on the console, made without the heap, which
// may be what ran out; returns the exit code, which an interrupt meanwhile
// replaces.
int ReportRuntimeFailureOn(Diagnostics& report, const RunTermination& end) {
  try {
    report.ReportRuntimeFailure(end.ExitCode, end.Place);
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
  // Shows the banner, or what the command line asks for; false when there
  // is nothing to compile.
  bool Introduce(const CommandLine& line);
  template <typename... Texts>
  [[noreturn]] void RefuseOption(const ErrorMessage<Texts...>& message,
                                 const std::type_identity_t<Texts>&... texts);
  void DeriveOutputNames(const CommandLine& line);
  void RefuseSharedOutputs();
  void OpenStreams();
  void Compile();
  void CloseStreams();
  // Under --werror, a run that warned fails before its outputs take their
  // places.
  void RefuseWarnings(const CommandLine& line);
  void Finish(const RunTermination& end);
  void ExitHandler();
  void ReportRuntimeFailure();

  Host& RunHost;
  std::string SourceName;
  std::string HelpName;
  std::string SymbolName;
  std::optional<std::string> HeaderName;
  std::string SourceOnDisk;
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
  std::unique_ptr<GuardedFileStream> HeaderStream;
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
  const Wording wording = WordingAsked(arguments);
  Report.ChooseLayout(wording.Layout);
  Report.ChooseLanguage(wording.Words);
  const CommandLine line = ParseCommandLine(arguments);
  if (!Introduce(line)) return;
  SourceName = SourceNameOf(line);
  SourceOnDisk = RunHost.FoundName(SourceName);
  Report.NameSourceOnDisk(SourceOnDisk);
  if (!SourceExists(RunHost, SourceName)) {
    Report.FatalError(messages::MissingSource, SourceName);
  }
  DeriveOutputNames(line);
  RefuseSharedOutputs();
  ExitHandlerInstalled = true;
  RegisterHelpTypes(Registry);
  OpenStreams();
  Compile();
  CloseStreams();
  RefuseWarnings(line);
  Report.SealReports();
  Outputs.PutInPlace();
  Report.PromptAndWait();
}

// The console opens with the banner; the layouts for other programs show
// it only when asked.
bool Run::Introduce(const CommandLine& line) {
  const messages::ProgramTexts& texts = Report.Texts();
  const std::string banner(Report.OnConsole() ? std::string_view() : texts.Banner);
  if (Report.OnConsole()) Report.PrintText(texts.Banner);
  if (line.Version) {
    if (!banner.empty()) Report.ShowAnswer(banner);
    return false;
  }
  if (line.UnknownOption) RefuseOption(messages::UnknownOption, *line.UnknownOption);
  if (line.OptionWithoutValue) RefuseOption(messages::MissingOptionValue, *line.OptionWithoutValue);
  if (line.UnknownValue) {
    RefuseOption(messages::UnknownOptionValue, line.UnknownValue->first, line.UnknownValue->second);
  }
  if (line.Help) {
    Report.ShowAnswer(banner + std::string(texts.Usage) + std::string(texts.Options));
    return false;
  }
  if (line.NoWait) Report.SkipWait();
  if (line.Names.empty()) {
    Report.ShowUsage(texts.Usage);
    return false;
  }
  return true;
}

// A mistyped option is told at once, with no wait: it may have been meant
// to be --no-wait.
template <typename... Texts>
void Run::RefuseOption(const ErrorMessage<Texts...>& message,
                       const std::type_identity_t<Texts>&... texts) {
  Report.ReportWithoutFileName(message, texts...);
  if (Report.OnConsole()) {
    Report.PrintText(std::string(Report.Texts().Usage) + std::string(Report.Texts().Options));
  }
  Halt(1);
}

void Run::DeriveOutputNames(const CommandLine& line) {
  const std::vector<std::string>& parameters = line.Names;
  HelpName = parameters.size() >= 2 ? DefaultExtension(parameters[1], HelpFileExtension, false)
                                    : DefaultExtension(SourceName, HelpFileExtension, true);
  // Derived from the help file's name, directory included, not the source's.
  SymbolName = parameters.size() >= 3 ? DefaultExtension(parameters[2], UnitExtension, false)
                                      : DefaultExtension(HelpName, UnitExtension, true);
  if (line.HeaderName) HeaderName = DefaultExtension(*line.HeaderName, HeaderExtension, false);
}

// Creating an output must never empty the source or another output.
void Run::RefuseSharedOutputs() {
  std::vector<const std::string*> outputs{&HelpName, &SymbolName};
  if (HeaderName) outputs.push_back(&*HeaderName);
  for (const std::string* output : outputs) {
    if (RunHost.SameFile(SourceName, *output)) {
      Report.FatalError(messages::OutputIsSource, *output);
    }
  }
  for (auto first = outputs.begin(); first != outputs.end(); ++first) {
    for (auto second = std::next(first); second != outputs.end(); ++second) {
      if (RunHost.SameFile(**first, **second)) {
        Report.FatalError(messages::SameOutputs, **first, **second);
      }
    }
  }
}

// The help file is put in place last; the unit and the header stay as they
// are when their bytes do not change, so that make rebuilds nothing that
// uses them.
void Run::OpenStreams() {
  std::vector<std::string> names{SymbolName};
  if (HeaderName) names.push_back(*HeaderName);
  names.push_back(HelpName);
  Outputs.Locate(names, SourceName);
  Outputs.KeepWhenUnchanged(SymbolName);
  if (HeaderName) Outputs.KeepWhenUnchanged(*HeaderName);
  SourceStream.emplace(RunHost, Report, SourceName, ReadMode, DiskBufferSize);
  SymbolStream = Outputs.Create(SymbolName, DiskBufferSize);
  if (HeaderName) HeaderStream = Outputs.Create(*HeaderName, DiskBufferSize);
  HelpStream = Outputs.Create(HelpName, DiskBufferSize);
}

// The help file is closed by the compilation.
void Run::Compile() {
  Compiler.CompileHelp(*SourceStream, std::move(HelpStream), *SymbolStream, SymbolStream->FileName);
  if (HeaderStream) {
    if (const auto name = NameMakingNoCIdentifier(Compiler.Contexts())) {
      Report.FatalError(messages::HeaderNameNotIdentifier, HeaderStream->FileName, *name);
    }
    WriteSymbolHeader(*HeaderStream, HeaderStream->FileName, SourceOnDisk, Compiler.Contexts());
  }
}

// Every file is closed, and every failure reported, before the outputs take
// the place of the files they replace: the wait that follows finds them
// whole and in place.
void Run::CloseStreams() {
  SymbolStream->Close();
  if (HeaderStream) HeaderStream->Close();
  SourceStream->Close();
}

void Run::RefuseWarnings(const CommandLine& line) {
  if (line.WarningsAreErrors && Report.WarningCount() > 0) {
    Report.FatalError(messages::WarningsAreErrors);
  }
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
  try {
    if (!Report.FinishReports()) End.ExitCode = HeapOverflowCode;
  } catch (const RunTermination& interrupted) {
    End.ExitCode = interrupted.ExitCode;
  }
}

// A run that failed writes nothing more and says nothing more of its files:
// they are released as they stand, and the temporaries go. After a
// completed run all is closed and in place already.
void Run::ExitHandler() {
  HelpStream.reset();
  HeaderStream.reset();
  SymbolStream.reset();
  SourceStream.reset();
  try {
    Outputs.Abandon();
  } catch (const std::bad_alloc&) {
    // The temporaries are left for the next run to remove.
  }
  if (End.ExitCode == RangeErrorCode) {
    Report.ReportWithoutFileName(messages::MemoryOverflow);
    End.Reported = true;
    End.ExitCode = 1;
  }
}

// Not even the run's own objects could be made: its reports, in the layout
// asked for, tell only that.
int ReportOutOfMemoryBeforeTheRun(Host& host, const std::vector<std::string>& arguments) {
  const std::string noSource;
  Diagnostics report(host, noSource);
  report.ChooseLayout(WordingAsked(arguments).Layout);
  int exitCode = ReportRuntimeFailureOn(report, {HeapOverflowCode, false, "heap"});
  try {
    report.FinishReports();
  } catch (const RunTermination& interrupted) {
    exitCode = interrupted.ExitCode;
  }
  return exitCode & 0xFF;
}

void Run::ReportRuntimeFailure() {
  End.ExitCode = ReportRuntimeFailureOn(Report, End);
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
  return WatchSource(host, SourceNameOf(line), WordingAsked(arguments),
                     [&](Host& console) { return RunGlosa(console, compileArguments); });
}

}  // namespace

int RunGlosa(Host& host, const std::vector<std::string>& arguments) {
  int exitCode = 0;
  try {
    exitCode = RunOrWatch(host, arguments);
  } catch (const std::bad_alloc&) {
    exitCode = ReportOutOfMemoryBeforeTheRun(host, arguments);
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
