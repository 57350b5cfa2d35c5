// The bundled example compiled once for every file call of a good run, with
// that one call failing, or with every call failing from that one on (a dead
// device, a full disk), so that the cleanup after a failure fails too. Each
// failure is reported once. After a single failure what stood under the
// output names before the run is there after it, byte for byte, and nothing
// else; after a lasting one each output name holds the previous file or the
// new one, whole, and what else the run left the next run removes.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/output_files.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

struct Failure {
  HostOperation Op;
  int CallNumber;
  bool ShortWrite;
  std::string File;
  // A failure once every output is in place: a warning, and the run goes on.
  bool AfterCommit;
};

// The files that stand before the run: the source, and the previous outputs
// when there are any.
struct Scene {
  const char* Name;
  bool PreviousOutputs;
  // The previous unit holds what the run writes: it is read to be compared.
  bool SameUnit;
};

// A call that fails once, or from which on every call fails.
enum class Lasting { Once, FromThenOn };

struct SweepCase {
  Scene Files;
  Lasting Faults;
  friend void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.Files.Name << (c.Faults == Lasting::Once ? ", once" : ", from then on");
  }
};

const std::string PreviousHelp = "previous help file";

// The unit the example compiles to.
std::string CompleteUnitOf(const std::string& source) {
  MemoryHost host;
  host.AddFile("tinyed.txt", source);
  EXPECT_EQ(RunGlosa(host, {"--no-wait", "tinyed"}), 0);
  return host.FileContents("tinyed.pas");
}

std::string PreviousUnitOf(const Scene& scene, const std::string& source) {
  return scene.SameUnit ? CompleteUnitOf(source) : "unit previous;";
}

void SetUpScene(MemoryHost& host, const Scene& scene, const std::string& source,
                const std::string& previousUnit) {
  host.AddFile("tinyed.txt", source);
  if (!scene.PreviousOutputs) return;
  host.AddFile("tinyed.hlp", PreviousHelp);
  host.AddFile("tinyed.pas", previousUnit);
}

// The output a file stands for: a temporary is named after its output.
std::string OutputOf(const std::string& file) {
  if (!file.ends_with(TemporarySuffix)) return file;
  return file.substr(1, file.size() - 1 - TemporarySuffix.size());
}

std::string ExpectedMessage(const Failure& failure) {
  const std::string output = OutputOf(failure.File);
  if (failure.ShortWrite) {
    return "D\x82"
           "bordement disque pendant \x82"
           "criture de " +
           output;
  }
  switch (failure.Op) {
    case HostOperation::LocateOutput:
    case HostOperation::Remove:
    case HostOperation::CreateTemporary:
    case HostOperation::HoldTemporary:
    case HostOperation::CopyPermissions:
    case HostOperation::Rename:
    case HostOperation::Exchange:
      return "Cr\x82"
             "ation impossible " +
             output;
    default:
      return "Erreur dans le fichier " + output;
  }
}

std::string Describe(const Failure& failure) {
  return std::string(NameOf(failure.Op)) + " #" + std::to_string(failure.CallNumber) +
         (failure.ShortWrite ? " (short)" : "") + " on " + failure.File;
}

// Every call of the good run, each one a failure to try.
std::vector<Failure> FailuresOf(const std::vector<MemoryHost::Call>& calls) {
  // Every output is in place with the last that is swapped or renamed.
  std::size_t lastInPlace = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].Op == HostOperation::Exchange || calls[i].Op == HostOperation::Rename) {
      lastInPlace = i;
    }
  }
  std::map<HostOperation, int> seen;
  std::vector<Failure> failures;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const MemoryHost::Call& call = calls[i];
    const int number = ++seen[call.Op];
    failures.push_back({call.Op, number, false, call.File, i > lastInPlace});
    if (call.Op == HostOperation::Write || call.Op == HostOperation::WriteAt) {
      failures.push_back({call.Op, number, true, call.File, i > lastInPlace});
    }
  }
  return failures;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

void Inject(MemoryHost& host, const Failure& failure, Lasting faults) {
  if (faults == Lasting::FromThenOn) {
    if (failure.ShortWrite) {
      host.FillDiskAt(failure.Op, failure.CallNumber);
    } else {
      host.KillDeviceAt(failure.Op, failure.CallNumber);
    }
  } else if (failure.ShortWrite) {
    host.ShortWriteAt(failure.Op, failure.CallNumber);
  } else {
    host.FailCall(failure.Op, failure.CallNumber, DeviceFault(failure.Op));
  }
}

// The names a run left beside the source and the outputs.
std::vector<std::string> LeftBeside(const MemoryHost& host) {
  std::vector<std::string> left;
  for (const std::string& name : host.FileNames()) {
    if (name != "tinyed.txt" && name != "tinyed.hlp" && name != "tinyed.pas") left.push_back(name);
  }
  return left;
}

class FailureSweepTest : public testing::TestWithParam<SweepCase> {
 protected:
  void SetUp() override {
    Source = demo::ExampleSource();
    ASSERT_FALSE(Source.empty());
    PreviousUnit = PreviousUnitOf(GetParam().Files, Source);
    MemoryHost good;
    SetUpScene(good, GetParam().Files, Source, PreviousUnit);
    FilesBefore = good.FileNames();
    good.RecordCalls();
    ASSERT_EQ(RunGlosa(good, {"tinyed"}), 0) << good.Output();
    CompleteHelp = good.FileContents("tinyed.hlp");
    CompleteUnit = good.FileContents("tinyed.pas");
    Failures = FailuresOf(good.CallLog());
    ASSERT_GT(Failures.size(), 20u);
  }

  // Under an output's name, the file that stood there or the new one.
  void ExpectWholeOutput(const MemoryHost& host, const std::string& name,
                         const std::string& previous, const std::string& complete) {
    const std::string contents = host.FileContents(name);
    if (GetParam().Files.PreviousOutputs && contents == previous) return;
    if (!GetParam().Files.PreviousOutputs && !host.HasFile(name)) return;
    EXPECT_EQ(contents, complete) << name;
  }

  // What one failure leaves is there as before, and nothing else.
  void ExpectFilesAsBefore(const MemoryHost& host) {
    EXPECT_EQ(host.FileNames(), FilesBefore);
    if (GetParam().Files.PreviousOutputs) {
      EXPECT_EQ(host.FileContents("tinyed.hlp"), PreviousHelp);
      EXPECT_EQ(host.FileContents("tinyed.pas"), PreviousUnit);
    }
  }

  // After a lasting failure: the outputs whole, old or new, and what else is
  // left a temporary, which the next run on a mended host removes.
  void ExpectNextRunClearsWhatWasLeft(MemoryHost& host) {
    ExpectWholeOutput(host, "tinyed.hlp", PreviousHelp, CompleteHelp);
    ExpectWholeOutput(host, "tinyed.pas", PreviousUnit, CompleteUnit);
    for (const std::string& left : LeftBeside(host)) {
      EXPECT_TRUE(left.ends_with(TemporarySuffix)) << left;
    }
    host.Repair();
    EXPECT_EQ(RunGlosa(host, {"tinyed"}), 0) << host.Output();
    EXPECT_EQ(host.FileNames(),
              (std::vector<std::string>{"tinyed.hlp", "tinyed.pas", "tinyed.txt"}));
    EXPECT_EQ(host.FileContents("tinyed.hlp"), CompleteHelp);
    EXPECT_EQ(host.FileContents("tinyed.pas"), CompleteUnit);
  }

  std::string Source;
  std::string PreviousUnit;
  std::vector<std::string> FilesBefore;
  std::string CompleteHelp;
  std::string CompleteUnit;
  std::vector<Failure> Failures;
};

TEST_P(FailureSweepTest, EveryFailingFileCallIsReportedOnceAndTheFilesStayWhole) {
  const Lasting faults = GetParam().Faults;
  for (const Failure& failure : Failures) {
    SCOPED_TRACE(Describe(failure));
    MemoryHost host;
    SetUpScene(host, GetParam().Files, Source, PreviousUnit);
    Inject(host, failure, faults);
    const int exitCode = RunGlosa(host, {"tinyed"});
    const std::string output = host.Output();
    EXPECT_EQ(Occurrences(output, demo::Prompt), 1u) << output;
    EXPECT_TRUE(output.ends_with(demo::Prompt)) << output;
    EXPECT_EQ(host.FileContents("tinyed.txt"), Source);
    EXPECT_EQ(host.OpenHandles(), 0);
    if (failure.AfterCommit) {
      // The files the outputs replaced stay under their temporaries' names,
      // each told once, and the next run removes them.
      EXPECT_EQ(exitCode, 0);
      EXPECT_EQ(host.FileContents("tinyed.hlp"), CompleteHelp);
      EXPECT_EQ(host.FileContents("tinyed.pas"), CompleteUnit);
      const std::vector<std::string> left = LeftBeside(host);
      EXPECT_EQ(Occurrences(output, "Attention: "), left.size()) << output;
      // A report about a file names no line of the source.
      for (const std::string& file : left) {
        EXPECT_EQ(host.FileContents(file),
                  OutputOf(file) == "tinyed.pas" ? PreviousUnit : PreviousHelp);
        EXPECT_EQ(
            Occurrences(output, "\r\nAttention: tinyed.txt Fichier temporaire non supprim\x82 " +
                                    file + "\r\n"),
            1u)
            << output;
      }
      EXPECT_EQ(Occurrences(output, "Fichier temporaire non supprim\x82 " + failure.File), 1u);
      continue;
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Occurrences(output, "Erreur: tinyed.txt"), 1u) << output;
    EXPECT_EQ(Occurrences(output, ExpectedMessage(failure)), 1u) << output;
    if (faults == Lasting::Once) {
      ExpectFilesAsBefore(host);
    } else {
      ExpectNextRunClearsWhatWasLeft(host);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, FailureSweepTest,
    testing::Values(SweepCase{{"OverPreviousOutputs", true, false}, Lasting::Once},
                    SweepCase{{"OverTheSameUnit", true, true}, Lasting::Once},
                    SweepCase{{"WithoutOutputs", false, false}, Lasting::Once},
                    SweepCase{{"OverPreviousOutputs", true, false}, Lasting::FromThenOn},
                    SweepCase{{"OverTheSameUnit", true, true}, Lasting::FromThenOn},
                    SweepCase{{"WithoutOutputs", false, false}, Lasting::FromThenOn}),
    [](const testing::TestParamInfo<SweepCase>& test) {
      return std::string(test.param.Files.Name) +
             (test.param.Faults == Lasting::Once ? "Once" : "FromThenOn");
    });

}  // namespace
}  // namespace glosa
