#include "glosa/driver/watch_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/driver/command_line.h"
#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

using Played = MemoryHost::PlayedChange;

constexpr int64_t Second = 1000000;
constexpr int64_t Millisecond = 1000;

// Sources that each say who they are in their report.
std::string SourceReferringTo(const std::string& name) {
  return ".topic A\r\nSee {" + name + "}.\r\n";
}

// What a plain run of the source prints, without a wait.
std::string PlainReport(const std::string& source) {
  MemoryHost host;
  host.AddFile("DEMO.TXT", source);
  RunGlosa(host, {"--no-wait", "DEMO"});
  return host.Output();
}

std::string PlainHelpFile(const std::string& source) {
  MemoryHost host;
  host.AddFile("DEMO.TXT", source);
  RunGlosa(host, {"--no-wait", "DEMO"});
  return host.FileContents("DEMO.HLP");
}

// A change that leaves the file as it is.
Played Bare(int64_t at, FileChange change) {
  Played played;
  played.At = at;
  played.Change = change;
  return played;
}

std::string TimeLine(const char* time, int milliseconds, const char* lineEnd = "\r\n") {
  return "[" + std::string(time) + "] " + std::to_string(milliseconds) + " ms" + lineEnd;
}

struct Streams {
  std::string Output;
  std::string Errors;
};

Streams PlainStreams(const std::string& option, const std::string& source) {
  MemoryHost host;
  host.AddFile("DEMO.TXT", source);
  RunGlosa(host, {"--no-wait", option, "DEMO"});
  return {host.Output(), host.Errors()};
}

// An editor saves the source in place, then by a new file renamed into
// place, then by writing it twice: each save is one compile, which prints
// what a plain run prints. A source that fails does not end the watch.
TEST(WatchLoop, EachSaveIsOneCompileThatRunsAsAPlainRun) {
  const std::string broken = ".topics A\r\n";
  const std::string inPlace = SourceReferringTo("InPlace");
  const std::string renamed = SourceReferringTo("Renamed");
  const std::string firstWrite = SourceReferringTo("FirstWrite");
  const std::string secondWrite = SourceReferringTo("SecondWrite");
  MemoryHost host;
  host.AddFile("DEMO.TXT", broken);
  host.PlayFileChange({1 * Second, FileChange::Touched, "DEMO.TXT", ""});
  host.PlayFileChange({1 * Second + 2 * Millisecond, FileChange::Written, "DEMO.TXT", inPlace});
  host.PlayFileChange({2 * Second, FileChange::Renamed, "DEMO.TXT", renamed});
  host.PlayFileChange({3 * Second, FileChange::Written, "DEMO.TXT", firstWrite});
  host.PlayFileChange(
      {3 * Second + 10 * Millisecond, FileChange::Written, "DEMO.TXT", secondWrite});

  EXPECT_EQ(RunGlosa(host, {"--watch", "DEMO"}), 0);

  EXPECT_EQ(host.Output(), TimeLine("10:00:00", 0) + PlainReport(broken) + TimeLine("10:00:01", 0) +
                               PlainReport(inPlace) + TimeLine("10:00:02", 0) +
                               PlainReport(renamed) + TimeLine("10:00:03", 0) +
                               PlainReport(secondWrite));
  EXPECT_EQ(host.FileContents("DEMO.HLP"), PlainHelpFile(secondWrite));
  EXPECT_EQ(host.WatchedName(), "DEMO.TXT");
  EXPECT_EQ(host.Releases(), 4 + 1);
}

// The line before each report tells the time the compile began and how
// long it took, to the nearest millisecond.
TEST(WatchLoop, TheTimeLineTellsWhenAndHowLong) {
  MemoryHost host;
  host.AddFile("DEMO.TXT", demo::Source);
  host.AdvanceClockOnEachCall(700);
  host.PlayFileChange(Bare(3599 * Second, FileChange::Renamed));
  std::vector<int64_t> took;
  EXPECT_EQ(WatchSource(host, "DEMO.TXT", Wording{},
                        [&](Host& console) {
                          const int64_t start = host.Clock();
                          const int exitCode = RunGlosa(console, {"--no-wait", "DEMO"});
                          took.push_back(host.Clock() - start);
                          return exitCode;
                        }),
            0);
  ASSERT_EQ(took.size(), 2u);
  const std::string report = PlainReport(demo::Source);
  EXPECT_EQ(host.Output(), TimeLine("10:00:00", static_cast<int>((took[0] + 500) / 1000)) + report +
                               TimeLine("10:59:59", static_cast<int>((took[1] + 500) / 1000)) +
                               report);
  EXPECT_GT(took[0], 0);
}

// Ctrl-C ends the watch with exit code 0 wherever it comes, and the outputs
// are those of a whole compile.
TEST(WatchLoop, CtrlCAnywhereEndsTheWatchWithSuccess) {
  const std::string changed = SourceReferringTo("Changed");
  for (int nth = 1; nth <= 8; ++nth) {
    MemoryHost host;
    host.AddFile("DEMO.TXT", demo::Source);
    host.PlayFileChange({Second, FileChange::Written, "DEMO.TXT", changed});
    host.InterruptAtConsoleCall(nth);
    EXPECT_EQ(RunGlosa(host, {"--watch", "DEMO"}), 0) << "console call " << nth;
    const std::string help = host.FileContents("DEMO.HLP");
    EXPECT_TRUE(help == demo::HelpFile || help == PlainHelpFile(changed)) << "console call " << nth;
  }
}

// Ctrl-C at any read or write of a file, in the first compile or in the
// one a change brings, ends the watch with exit code 0 and leaves each
// output whole, that of the compile before or that of the one it stopped,
// with no temporary and no file left open.
TEST(WatchLoop, CtrlCAtAnyReadOrWriteEndsTheWatchWithWholeOutputs) {
  const std::string changed = SourceReferringTo("Changed");
  const auto watched = [&](MemoryHost& host) {
    host.AddFile("DEMO.TXT", demo::Source);
    host.PlayFileChange({Second, FileChange::Written, "DEMO.TXT", changed});
  };
  MemoryHost good;
  watched(good);
  good.RecordCalls();
  ASSERT_EQ(RunGlosa(good, {"--watch", "DEMO"}), 0);
  std::map<HostOperation, int> calls;
  for (const MemoryHost::Call& call : good.CallLog()) {
    if (call.Op == HostOperation::Read || call.Op == HostOperation::Write ||
        call.Op == HostOperation::ReadAt || call.Op == HostOperation::WriteAt) {
      ++calls[call.Op];
    }
  }
  ASSERT_GT(calls[HostOperation::Read], 1);
  const std::vector<std::string> helpFiles{demo::HelpFile, PlainHelpFile(changed)};
  for (const auto& [op, count] : calls) {
    for (int nth = 1; nth <= count; ++nth) {
      SCOPED_TRACE(std::string(NameOf(op)) + " #" + std::to_string(nth));
      MemoryHost host;
      watched(host);
      host.InterruptAtCall(op, nth);
      EXPECT_EQ(RunGlosa(host, {"--watch", "DEMO"}), 0);
      EXPECT_EQ(host.OpenHandles(), 0);
      const std::vector<std::string> names = host.FileNames();
      if (names.size() == 1) continue;  // stopped before the first outputs
      EXPECT_EQ(names, (std::vector<std::string>{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT"}));
      EXPECT_NE(std::find(helpFiles.begin(), helpFiles.end(), host.FileContents("DEMO.HLP")),
                helpFiles.end());
    }
  }
}

TEST(WatchLoop, AFolderThatCannotBeWatchedEndsTheWatch) {
  const std::string failure = "Erreur: doc/DEMO.TXT Surveillance impossible du dossier doc/\r\n";
  MemoryHost refused;
  refused.AddFile("doc/DEMO.TXT", demo::Source);
  refused.FailCall(HostOperation::Watch, 1, HostAccessDenied);
  EXPECT_EQ(RunGlosa(refused, {"--watch", "doc/DEMO"}), 1);
  EXPECT_EQ(refused.Output(), failure);
  EXPECT_EQ(refused.FileNames(), std::vector<std::string>{"doc/DEMO.TXT"});

  MemoryHost lost;
  lost.AddFile("doc/DEMO.TXT", demo::Source);
  lost.PlayFileChange(Bare(Second, FileChange::Lost));
  EXPECT_EQ(RunGlosa(lost, {"--watch", "doc/DEMO"}), 1);
  EXPECT_EQ(lost.Output(), TimeLine("10:00:00", 0) + PlainReport(demo::Source) + failure);
}

// The reports of each compile come as the layout asked for has them; the
// time line stays out of the stream that programs read them from.
TEST(WatchLoop, TheReportsKeepTheirLayoutAndTheTimeLineKeepsOutOfTheirWay) {
  const std::string source = SourceReferringTo("Nowhere");
  for (const std::string option : {"--messages=console", "--messages=gnu", "--messages=json"}) {
    MemoryHost host;
    host.AddFile("DEMO.TXT", source);
    host.PlayFileChange(Bare(Second, FileChange::Renamed));
    EXPECT_EQ(RunGlosa(host, {"--watch", option, "DEMO"}), 0);
    const Streams plain = PlainStreams(option, source);
    Streams expected;
    if (option == "--messages=console") {
      expected.Output =
          TimeLine("10:00:00", 0) + plain.Output + TimeLine("10:00:01", 0) + plain.Output;
    } else if (option == "--messages=gnu") {
      expected.Output = TimeLine("10:00:00", 0, "\n") + TimeLine("10:00:01", 0, "\n");
      expected.Errors = plain.Errors + plain.Errors;
    } else {
      expected.Output = plain.Output + plain.Output;
      expected.Errors = TimeLine("10:00:00", 0, "\n") + TimeLine("10:00:01", 0, "\n");
    }
    EXPECT_EQ(host.Output(), expected.Output) << option;
    EXPECT_EQ(host.Errors(), expected.Errors) << option;
  }
  MemoryHost refused;
  refused.AddFile("DEMO.TXT", source);
  refused.FailCall(HostOperation::Watch, 1, HostAccessDenied);
  EXPECT_EQ(RunGlosa(refused, {"--watch", "--messages=json", "--lang=en", "DEMO"}), 1);
  EXPECT_EQ(refused.Output(),
            R"({"reports":[{"severity":"error","id":"cannot-watch","file":"DEMO.TXT",)"
            R"("line":null,"column":null,"text":"Cannot watch folder ."}]})"
            "\n");
}

struct WatchLineCase {
  std::vector<std::string> Arguments;
  bool Watches;
  std::vector<std::string> Compile;
};

TEST(WatchCommandLine, WatchesWhatARunWouldCompile) {
  const std::vector<WatchLineCase> cases = {
      {{"--watch", "DEMO"}, true, {"--no-wait", "DEMO"}},
      {{"--no-wait", "--watch", "--", "--watch"},
       true,
       {"--no-wait", "--no-wait", "--", "--watch"}},
      {{"--watch", "DEMO", "--watch"}, true, {"--no-wait", "DEMO", "--watch"}},
      {{"DEMO", "--watch"}, false, {}},
      {{"--watch"}, false, {}},
      {{"--watch", "--help", "DEMO"}, false, {}},
      {{"--watch", "--x", "DEMO"}, false, {}},
  };
  for (const WatchLineCase& c : cases) {
    const CommandLine line = ParseCommandLine(c.Arguments);
    EXPECT_EQ(AsksToWatch(line), c.Watches) << c.Arguments.size() << " " << c.Arguments.back();
    if (c.Watches) {
      EXPECT_EQ(CompileArguments(c.Arguments, line), c.Compile);
    }
  }
}

}  // namespace
}  // namespace glosa
