#include "glosaview/cli/run.h"

#include <cstdint>
#include <new>
#include <sstream>

#include "glosa/host/halt.h"
#include "glosa/host/settled_change.h"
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
#include "language/file_name.h"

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
        return BrowseFollowing(options);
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
        if (options.Watch) return WatchHtml(options);
        return ExportHtml(Read(options, ExitFailure), options.SiteFolder, ExportOptionsOf(options),
                          Err);
    }
    return ExitSuccess;
  }

  int Source(const ViewerOptions& options) {
    const std::size_t problems = DecompileHelpFile(Read(options, ExitFailure), Out, Err);
    if (problems == 0) return ExitSuccess;
    Err << source_texts::Summary(options.HelpFile, problems) << "\n";
    return ExitFailure;
  }

  // Notes fail nothing: a CI gate fails on findings alone.
  int Check(const ViewerOptions& options) {
    const HelpFile file = Read(options, ExitUnreadable);
    const CheckCounts counts = CheckHelpFile(file, Out, options.Notes ? &Out : nullptr,
                                             options.Width.value_or(DefaultCheckWidth));
    return counts.Findings == 0 ? ExitSuccess : ExitFindings;
  }

  // The site written again after every change of the help file, until
  // Ctrl-C (exit code 0); a help file that cannot be read, or a site that
  // cannot be written, leaves the site as it was and the watch goes on.
  int WatchHtml(const ViewerOptions& options) {
    try {
      if (RunHost.WatchFile(options.HelpFile).Ok()) {
        do {
          ExportTimed(options);
        } while (glosa::AwaitSettledChange(RunHost) != glosa::FileChange::Lost);
      }
      Err << reader_texts::ErrorLine(options.HelpFile, std::nullopt,
                                     cli_texts::WatchFailed(FolderOf(options.HelpFile)))
          << "\n";
      return ExitFailure;
    } catch (const glosa::RunTermination&) {
      // Ctrl-C, the one way out of the wait.
      return ExitSuccess;
    }
  }

  // One export, its messages after a line with its time.
  void ExportTimed(const ViewerOptions& options) {
    std::ostringstream messages;
    const glosa::TimeOfDay began = RunHost.LocalTime();
    const int64_t start = RunHost.SteadyMicroseconds();
    int exitCode = ExitFailure;
    try {
      exitCode = ExportHtml(Read(options, ExitFailure, messages), options.SiteFolder,
                            ExportOptionsOf(options), messages);
    } catch (const RunEnd&) {
      // Told in the messages.
    }
    Err << glosa::WorkTimeLine(began, RunHost.SteadyMicroseconds() - start) << "\n"
        << messages.str();
    if (exitCode == ExitSuccess) Err << cli_texts::SiteWritten(options.SiteFolder) << "\n";
    Err.flush();
  }

  static ExportOptions ExportOptionsOf(const ViewerOptions& options) {
    return {options.Force, options.MaxPages.value_or(DefaultMaxPages)};
  }

  static std::string FolderOf(const std::string& name) {
    const std::string_view folder = glosa::SplitFileName(name).Directory;
    return folder.empty() ? std::string(".") : std::string(folder);
  }

  // The help file and its names; what cannot be read ends the run with
  // unreadable as its exit code.
  HelpFile Read(const ViewerOptions& options, int unreadable) {
    return Read(options, unreadable, Err);
  }

  HelpFile Read(const ViewerOptions& options, int unreadable, std::ostream& err) {
    try {
      return ReadWithNames(options, &err);
    } catch (const ReadError& error) {
      err << error.what() << "\n";
      throw RunEnd{unreadable};
    } catch (const std::bad_alloc&) {
      err << reader_texts::ErrorLine(options.HelpFile, std::nullopt, reader_texts::OutOfMemory())
          << "\n";
      throw RunEnd{unreadable};
    }
  }

  // The help file and its names, the unit's warning said on warnings when
  // given; fails with ReadError or std::bad_alloc.
  HelpFile ReadWithNames(const ViewerOptions& options, std::ostream* warnings) {
    HelpFile file = ReadHelpFile(RunHost, options.HelpFile);
    if (options.NoNames) return file;
    const UnitReading unit = options.NamesFile ? ReadNamedUnit(RunHost, *options.NamesFile)
                                               : ReadUnitBeside(RunHost, options.HelpFile);
    if (unit.Warning && warnings) *warnings << *unit.Warning << "\n";
    file.Names = unit.Names;
    return file;
  }

  // The browser follows the file on disk, read as at the start; the unit's
  // warnings would only cover the window.
  int BrowseFollowing(const ViewerOptions& options) {
    const HelpFile first = Read(options, ExitFailure);
    HelpReload reload(RunHost, options.HelpFile, first,
                      [this, &options] { return ReadWithNames(options, nullptr); });
    return Browse(reload, options.Topic, Err);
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
