#ifndef TESTING_EXPECT_RUN_ENDS_H
#define TESTING_EXPECT_RUN_ENDS_H

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "glosa/host/halt.h"

namespace testing_support {

// Whether the code that ended a run has said all that was due (a fatal
// error, an interruption), or a runtime failure's report is still due.
enum class EndReport { Given, Due };

// The end that action raised, if it ended the run; a test failure if not.
inline std::optional<glosa::RunTermination> CaughtRunEnd(const std::function<void()>& action) {
  try {
    action();
  } catch (const glosa::RunTermination& end) {
    return end;
  }
  ADD_FAILURE() << "the run went on";
  return std::nullopt;
}

// The end that action raised; a test failure, and an end with exit code 0,
// if the run went on.
inline glosa::RunTermination RunEndOf(const std::function<void()>& action) {
  return CaughtRunEnd(action).value_or(glosa::RunTermination{0, true, {}});
}

// Expects action to end the run with exitCode, its report given or due.
inline void ExpectRunEnds(int exitCode, EndReport report, const std::function<void()>& action) {
  if (const std::optional<glosa::RunTermination> end = CaughtRunEnd(action)) {
    EXPECT_EQ(end->ExitCode, exitCode);
    EXPECT_EQ(end->Reported, report == EndReport::Given);
  }
}

// A fatal error: exit code 1, its report given.
inline void ExpectFatalError(const std::function<void()>& action) {
  ExpectRunEnds(1, EndReport::Given, action);
}

// A runtime failure (a range violation, a collection error...): its
// generic report is still due.
inline void ExpectRunError(int code, const std::function<void()>& action) {
  ExpectRunEnds(code, EndReport::Due, action);
}

}  // namespace testing_support

#endif
