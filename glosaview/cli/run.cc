#include "glosaview/cli/run.h"

#include <new>

#include "glosaview/browser/browse.h"
#include "glosaview/check/help_checker.h"
#include "glosaview/cli/cli_texts.h"
#include "glosaview/cli/command_line.h"
#include "glosaview/decompile/source_texts.h"
#include "glosaview/decompile/source_writer.h"
#include "glosaview/dump/dump_writer.h"
#include "glosaview/export/export_site.h"
#include "glosaview/json/json_writer.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {

namespace {

// A run that ends early; the message has been given.
struct RunEnd {
  int ExitCode;
};

class ViewerRun {
 public:
  ViewerRun(glosa::Host& host, std::ostream& out, std::ostream& err)
      : RunHost(host), Out(out), Err(err) {}

  int Execute(const std::vector<std::string>& arguments) {
    ChooseTextLanguage(RequestedLanguage(arguments));
    try {
      return Finish(Main(arguments));
    } catch (const UsageError& error) {
      Err << cli_texts::UsageErrorLine(error.what()) << "\n";
      return ExitUsage;
    } catch (const RunEnd& end) {
      return end.ExitCode;
    }
  }

 private:
  int Main(const std::vector<std::string>& arguments) {
    const ViewerOptions options = ParseCommandLine(arguments);
    switch (options.Mode) {
      case ViewerMode::Browse:
        return Browse(Read(options, ExitFailure), options.Topic, Err);
      case ViewerMode::Help:
        Out << cli_texts::Usage();
        return ExitSuccess;
      case ViewerMode::Version:
        Out << cli_texts::Version();
        return ExitSuccess;
      case ViewerMode::Dump:
        WriteDump(Read(options, ExitFailure), Out);
        return ExitSuccess;
      case ViewerMode::Json:
        WriteJson(Read(options, ExitFailure), Out);
        return ExitSuccess;
      case ViewerMode::Source:
        return Source(options);
      case ViewerMode::Check:
        return Check(options);
      case ViewerMode::Html:
        return ExportHtml(Read(options, ExitFailure), options.SiteFolder, options.Force, Err);
    }
    return ExitSuccess;
  }

  int Source(const ViewerOptions& options) {
    const DecompiledSource source = DecompileHelpFile(Read(options, ExitFailure));
    Out << source.Bytes;
    if (source.Problems.empty()) return ExitSuccess;
    for (const std::string& problem : source.Problems) Err << problem << "\n";
    Err << source_texts::Summary(options.HelpFile, source.Problems.size()) << "\n";
    return ExitFailure;
  }

  // Notes fail nothing: a CI gate fails on findings alone.
  int Check(const ViewerOptions& options) {
    const HelpFile file = Read(options, ExitUnreadable);
    const CheckReport report = CheckHelpFile(file, options.Width.value_or(DefaultCheckWidth));
    for (const std::string& finding : report.Findings) Out << finding << "\n";
    if (options.Notes) {
      for (const std::string& note : report.Notes) Out << note << "\n";
    }
    return report.Findings.empty() ? ExitSuccess : ExitFindings;
  }

  // The help file and its names; what cannot be read ends the run with
  // unreadable as its exit code.
  HelpFile Read(const ViewerOptions& options, int unreadable) {
    try {
      HelpFile file = ReadHelpFile(RunHost, options.HelpFile);
      if (options.NoNames) return file;
      const UnitReading unit = options.NamesFile ? ReadNamedUnit(RunHost, *options.NamesFile)
                                                 : ReadUnitBeside(RunHost, options.HelpFile);
      if (unit.Warning) Err << *unit.Warning << "\n";
      file.Names = unit.Names;
      return file;
    } catch (const ReadError& error) {
      Err << error.what() << "\n";
      throw RunEnd{unreadable};
    } catch (const std::bad_alloc&) {
      Err << reader_texts::ErrorLine(options.HelpFile, std::nullopt, reader_texts::OutOfMemory())
          << "\n";
      throw RunEnd{unreadable};
    }
  }

  // Output that did not reach its place is no success.
  int Finish(int exitCode) {
    Out.flush();
    if (Out) return exitCode;
    Err << cli_texts::OutputFailed() << "\n";
    return ExitFailure;
  }

  glosa::Host& RunHost;
  std::ostream& Out;
  std::ostream& Err;
};

}  // namespace

int RunViewer(glosa::Host& host, const std::vector<std::string>& arguments, std::ostream& out,
              std::ostream& err) {
  return ViewerRun(host, out, err).Execute(arguments);
}

}  // namespace glosaview
