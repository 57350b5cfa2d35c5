/*
 * Exercises the run-end helpers from both sides: ends that match must pass, and ends that differ
 * must fail with text naming the mismatch. EndRun plays the code under test by throwing the
 * termination directly.
 */
#include "testing/expect_run_ends.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

[[noreturn]] void EndRun(int exitCode, bool reported) {
  throw glosa::RunTermination{exitCode, reported, "test"};
}

TEST(ExpectRunEndsTest, PassesOnTheExpectedEnd) {
  ExpectFatalError([] { EndRun(1, true); });
  ExpectRunError(201, [] { EndRun(201, false); });
  ExpectRunEnds(255, EndReport::Given, [] { EndRun(255, true); });
  EXPECT_EQ(RunEndOf([] { EndRun(3, false); }).Place, "test");
}

TEST(ExpectRunEndsTest, FailsOnAnyOtherEnd) {
  // EXPECT_NONFATAL_FAILURE demands exactly one failure, so the later cases each differ from the
  // expected end in a single field.
  EXPECT_NONFATAL_FAILURE(ExpectFatalError([] {}), "the run went on");
  EXPECT_NONFATAL_FAILURE(ExpectFatalError([] { EndRun(2, true); }), "end->ExitCode");
  EXPECT_NONFATAL_FAILURE(ExpectFatalError([] { EndRun(1, false); }), "end->Reported");
  EXPECT_NONFATAL_FAILURE(ExpectRunError(201, [] { EndRun(201, true); }), "end->Reported");
}

}  // namespace
}  // namespace testing_support
