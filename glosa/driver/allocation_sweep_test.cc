// Whole runs in which the heap refuses one allocation, the first, then the
// second, and so on until a run no longer meets the refusal: each ends as
// out of memory, leaks nothing, and leaves the previous outputs as they were.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/test_heap.h"

namespace glosa {
namespace {

using testing_support::AllocationFailure;

// The in-memory host as the system it stands for: what it does takes
// nothing from the program's heap.
class OutsideTheHeap : public MemoryHost::CallGuard {
 public:
  void Enter() override { Outside.emplace(); }
  void Leave() override { Outside.reset(); }

 private:
  std::optional<AllocationFailure::Outside> Outside;
};

struct SweepCase {
  const char* Name;
  std::string Source;
  // How the run ends when the heap refuses nothing.
  int ExitCode;
  // The layout's option, if any.
  std::vector<std::string> Options = {};
  // GoogleTest finds this by argument-dependent lookup and shows the name in its reports in place
  // of the raw bytes of the struct.
  friend void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.Name; }
};

// The runtime's report ends what the layout writes: the console, standard
// error, or the last report of the one JSON document.
void ExpectRuntimeReport(const SweepCase& c, const MemoryHost& host) {
  const std::string report = "Runtime error 203 at heap.";
  if (c.Options.empty()) {
    EXPECT_TRUE(host.Output().ends_with(report + "\r\n")) << host.Output();
  } else if (c.Options[0] == "--messages=gnu") {
    EXPECT_TRUE(host.Errors().ends_with(": error: " + report + "\n")) << host.Errors();
  } else {
    const nlohmann::json document = nlohmann::json::parse(host.Output());
    EXPECT_EQ(document["reports"].back()["text"], report) << host.Output();
  }
}

const std::string PreviousHelp = "previous help file";
const std::string PreviousUnit = "unit previous;";

// Puts old contents under both output names, so that a run which fails halfway shows if it touched
// them. It is called before the refusal is armed, which keeps these allocations out of the count.
void SetUpFiles(MemoryHost& host, const std::string& source) {
  host.AddFile("DEMO.TXT", source);
  host.AddFile("DEMO.HLP", PreviousHelp);
  host.AddFile("DEMO.PAS", PreviousUnit);
}

class AllocationSweepTest : public testing::TestWithParam<SweepCase> {};

TEST_P(AllocationSweepTest, EveryRefusedAllocationEndsTheRunAsOutOfMemory) {
  const SweepCase& c = GetParam();
  std::vector<std::string> arguments = c.Options;
  arguments.push_back("DEMO");
  const std::vector<std::string> filesBefore{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT"};
  long nth = 1;
  for (;; ++nth) {
    MemoryHost host;
    OutsideTheHeap guard;
    host.GuardCalls(guard);
    SetUpFiles(host, c.Source);
    int exitCode = 0;
    bool refused = false;
    {
      AllocationFailure failure(nth);
      exitCode = RunGlosa(host, arguments);
      refused = failure.Happened();
    }
    if (!refused) {
      EXPECT_EQ(exitCode, c.ExitCode) << host.Output();
      break;
    }
    SCOPED_TRACE("allocation " + std::to_string(nth));
    ASSERT_EQ(exitCode, HeapOverflowCode) << host.Output();
    ExpectRuntimeReport(c, host);
    EXPECT_EQ(host.FileNames(), filesBefore);
    EXPECT_EQ(host.FileContents("DEMO.HLP"), PreviousHelp);
    EXPECT_EQ(host.FileContents("DEMO.PAS"), PreviousUnit);
    EXPECT_EQ(host.OpenHandles(), 0);
  }
  EXPECT_GT(nth, 20);
  EXPECT_FALSE(testing_support::LeaksFound());
}

INSTANTIATE_TEST_SUITE_P(
    Sources, AllocationSweepTest,
    testing::Values(
        SweepCase{"Demonstration", demo::Source, 0}, SweepCase{"Example", demo::ExampleSource(), 0},
        SweepCase{"Warnings", ".topic A\r\nSee {B}, {c:C} and {{.\r\n\r\n  fixed\r\n", 0},
        SweepCase{"Error", ".topic A\r\ntext\r\n.topic A\r\n", 1},
        SweepCase{"WarningsInJson",
                  ".topic A\r\nSee {B}, {c:C} and {{.\r\n\r\n  fixed\r\n",
                  0,
                  {"--messages=json"}},
        SweepCase{"ErrorInGnuLines", ".topic A\r\ntext\r\n.topic A\r\n", 1, {"--messages=gnu"}}),
    [](const testing::TestParamInfo<SweepCase>& test) { return test.param.Name; });

}  // namespace
}  // namespace glosa
