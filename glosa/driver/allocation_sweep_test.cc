// Whole runs in which the heap refuses one allocation, the first, then the
// second, and so on until a run no longer meets the refusal: each ends as
// out of memory, leaks nothing, and leaves the previous outputs as they were.

#include <gtest/gtest.h>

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
  friend void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.Name; }
};

const std::string PreviousHelp = "previous help file";
const std::string PreviousUnit = "unit previous;";

void SetUpFiles(MemoryHost& host, const std::string& source) {
  host.AddFile("DEMO.TXT", source);
  host.AddFile("DEMO.HLP", PreviousHelp);
  host.AddFile("DEMO.PAS", PreviousUnit);
}

class AllocationSweepTest : public testing::TestWithParam<SweepCase> {};

TEST_P(AllocationSweepTest, EveryRefusedAllocationEndsTheRunAsOutOfMemory) {
  const SweepCase& c = GetParam();
  const std::vector<std::string> arguments{"DEMO"};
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
    EXPECT_TRUE(host.Output().ends_with("Runtime error 203 at heap.\r\n")) << host.Output();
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
    testing::Values(SweepCase{"Demonstration", demo::Source, 0},
                    SweepCase{"Example", demo::ExampleSource(), 0},
                    SweepCase{"Warnings", ".topic A\r\nSee {B}, {c:C} and {{.\r\n\r\n  fixed\r\n",
                              0},
                    SweepCase{"Error", ".topic A\r\ntext\r\n.topic A\r\n", 1}),
    [](const testing::TestParamInfo<SweepCase>& test) { return test.param.Name; });

}  // namespace
}  // namespace glosa
