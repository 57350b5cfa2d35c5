/*
 * Plays timed changes through a MemoryHost and checks when AwaitSettledChange gives each settled
 * one, read from the host's own clock. A case repeats the wait until the host ends the run, so its
 * list of times shows both how many changes came out and how long each was held. Lost and the line
 * that tells the work's time have tests of their own.
 */
#include "glosa/host/settled_change.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using Played = MemoryHost::PlayedChange;

// A change at a millisecond of the clock that leaves the file as it is.
Played Bare(int64_t milliseconds, FileChange change) {
  Played played;
  played.At = milliseconds * 1000;
  played.Change = change;
  return played;
}

struct SettleCase {
  const char* What;
  std::vector<Played> Changes;
  // The clock, in milliseconds, when each settled change is given.
  std::vector<int64_t> Settled;
  // GoogleTest finds this by argument-dependent lookup and names a failing case by it.
  friend void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.What; }
};

class Settling : public testing::TestWithParam<SettleCase> {};

TEST_P(Settling, ChangesWithinTheQuietTimeAreOne) {
  MemoryHost host;
  ASSERT_TRUE(host.WatchFile("demo.txt").Ok());
  for (const Played& change : GetParam().Changes) host.PlayFileChange(change);
  std::vector<int64_t> settled;
  // The loop has no exit of its own: the run's end, caught here, stops it once the played changes
  // are used up, so that the comparison below is reached.
  testing_support::CaughtRunEnd([&] {
    while (true) {
      EXPECT_NE(AwaitSettledChange(host), FileChange::Lost);
      settled.push_back(host.Clock() / 1000);
    }
  });
  EXPECT_EQ(settled, GetParam().Settled);
}

TEST(Settling, TheWatchThatCannotGoOnIsLost) {
  MemoryHost host;
  ASSERT_TRUE(host.WatchFile("demo.txt").Ok());
  host.PlayFileChange(Bare(0, FileChange::Written));
  // At 20 ms this falls within the quiet time of the write, so Lost comes back in the write's
  // place.
  host.PlayFileChange(Bare(20, FileChange::Lost));
  EXPECT_EQ(AwaitSettledChange(host), FileChange::Lost);
}

// Each write starts the quiet time again, and its last millisecond still counts: writes at 0 and
// 50 settle once, at 100, while one at 51 comes too late and gives 50 and 101. A rename settles at
// its own time, unless a touch already queued with it brings the 50 ms wait.
INSTANTIATE_TEST_SUITE_P(
    Changes, Settling,
    testing::Values(SettleCase{"written twice",
                               {Bare(0, FileChange::Written), Bare(50, FileChange::Written)},
                               {100}},
                    SettleCase{"written twice, apart",
                               {Bare(0, FileChange::Written), Bare(51, FileChange::Written)},
                               {50, 101}},
                    SettleCase{"a chain of writes",
                               {Bare(0, FileChange::Touched), Bare(40, FileChange::Touched),
                                Bare(80, FileChange::Written)},
                               {130}},
                    SettleCase{"renamed", {Bare(7, FileChange::Renamed)}, {7}},
                    SettleCase{"written, then renamed",
                               {Bare(0, FileChange::Written), Bare(10, FileChange::Renamed)},
                               {10}},
                    SettleCase{"renamed with a change already come",
                               {Bare(0, FileChange::Renamed), Bare(0, FileChange::Touched)},
                               {50}},
                    SettleCase{"renamed twice",
                               {Bare(0, FileChange::Renamed), Bare(5, FileChange::Renamed)},
                               {0, 5}}),
    [](const testing::TestParamInfo<SettleCase>& param) {
      std::string name = param.param.What;
      for (char& c : name) {
        // GoogleTest allows no spaces or commas in a test name; the cast keeps the argument in the
        // range isalnum accepts.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(WorkTimeLine, TellsTheTimeAndTheNearestMillisecond) {
  EXPECT_EQ(WorkTimeLine({9, 5, 7}, 499), "[09:05:07] 0 ms");
  EXPECT_EQ(WorkTimeLine({23, 59, 59}, 31500), "[23:59:59] 32 ms");
}

}  // namespace
}  // namespace glosa
