// The bundled example compiled once for every file call of a good run, with
// that one call failing: each failure is reported once, and what stood under
// the output names before the run is there after it, byte for byte.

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
  friend void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.Name; }
};

const std::string PreviousHelp = "previous help file";

// The unit the example compiles to.
std::string CompleteUnit(const std::string& source) {
  MemoryHost host;
  host.AddFile("tinyed.txt", source);
  EXPECT_EQ(RunGlosa(host, {"--no-wait", "tinyed"}), 0);
  return host.FileContents("tinyed.pas");
}

std::string PreviousUnitOf(const Scene& scene, const std::string& source) {
  return scene.SameUnit ? CompleteUnit(source) : "unit previous;";
}

void SetUpScene(MemoryHost& host, const Scene& scene, const std::string& source) {
  host.AddFile("tinyed.txt", source);
  if (!scene.PreviousOutputs) return;
  host.AddFile("tinyed.hlp", PreviousHelp);
  host.AddFile("tinyed.pas", PreviousUnitOf(scene, source));
}

// The output a file stands for: a temporary is named after its output.
std::string OutputOf(const std::string& file) {
  if (!file.ends_with(TemporarySuffix)) return file;
  return file.substr(1, file.size() - 1 - TemporarySuffix.size());
}

// What the host reports: an opened file that cannot be read, or written.
int FaultOf(HostOperation op) {
  return op == HostOperation::Open || op == HostOperation::Read ? HostReadFault : HostWriteFault;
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

class FailureSweepTest : public testing::TestWithParam<Scene> {};

TEST_P(FailureSweepTest, EveryFailingFileCallIsReportedOnceAndTheFilesStayAsTheyWere) {
  const Scene scene = GetParam();
  const std::string source = demo::ExampleSource();
  ASSERT_FALSE(source.empty());
  const std::string previousUnit = PreviousUnitOf(scene, source);
  MemoryHost good;
  SetUpScene(good, scene, source);
  const std::vector<std::string> filesBefore = good.FileNames();
  good.RecordCalls();
  ASSERT_EQ(RunGlosa(good, {"tinyed"}), 0) << good.Output();
  const std::string completeHelp = good.FileContents("tinyed.hlp");
  const std::string completeUnit = good.FileContents("tinyed.pas");
  const std::vector<Failure> failures = FailuresOf(good.CallLog());
  ASSERT_GT(failures.size(), 20u);

  for (const Failure& failure : failures) {
    SCOPED_TRACE(Describe(failure));
    MemoryHost host;
    SetUpScene(host, scene, source);
    if (failure.ShortWrite) {
      host.ShortWriteAt(failure.Op, failure.CallNumber);
    } else {
      host.FailCall(failure.Op, failure.CallNumber, FaultOf(failure.Op));
    }
    const int exitCode = RunGlosa(host, {"tinyed"});
    const std::string& output = host.Output();
    EXPECT_EQ(Occurrences(output, demo::Prompt), 1u) << output;
    EXPECT_TRUE(output.ends_with(demo::Prompt)) << output;
    EXPECT_EQ(host.FileContents("tinyed.txt"), source);
    if (failure.AfterCommit) {
      // The file an output replaced stays under its temporary's name, which
      // the next run removes.
      EXPECT_EQ(exitCode, 0);
      EXPECT_EQ(Occurrences(output, "Attention: tinyed.txt"), 1u) << output;
      EXPECT_EQ(Occurrences(output, "Fichier temporaire non supprim\x82 " + failure.File), 1u);
      EXPECT_EQ(host.FileContents("tinyed.hlp"), completeHelp);
      EXPECT_EQ(host.FileContents("tinyed.pas"), completeUnit);
      EXPECT_EQ(host.FileContents(failure.File),
                OutputOf(failure.File) == "tinyed.pas" ? previousUnit : PreviousHelp);
      continue;
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(Occurrences(output, "Erreur: tinyed.txt"), 1u) << output;
    EXPECT_EQ(Occurrences(output, ExpectedMessage(failure)), 1u) << output;
    EXPECT_EQ(host.FileNames(), filesBefore);
    if (scene.PreviousOutputs) {
      EXPECT_EQ(host.FileContents("tinyed.hlp"), PreviousHelp);
      EXPECT_EQ(host.FileContents("tinyed.pas"), previousUnit);
    }
    // A close that fails keeps its handle in the test host, unlike the real one.
    if (failure.Op != HostOperation::Close) {
      EXPECT_EQ(host.OpenHandles(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, FailureSweepTest,
                         testing::Values(Scene{"OverPreviousOutputs", true, false},
                                         Scene{"OverTheSameUnit", true, true},
                                         Scene{"WithoutOutputs", false, false}),
                         [](const testing::TestParamInfo<Scene>& test) { return test.param.Name; });

}  // namespace
}  // namespace glosa
