/*
 * Checks the child process helper with real shells, programs and forked copies of the test.
 * Scripts that simply run to their end go through Shell; tests that talk to a child, signal it or
 * let it hang hold a ChildProcess themselves.
 */
#include "testing/child_process.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "testing/temporary_directory.h"

namespace testing_support {
namespace {

using namespace std::chrono_literals;

ChildEnd Shell(const std::string& script, const ChildOptions& options = {}) {
  return RunProgram({"sh", "-c", script}, options);
}

TEST(ChildProcessTest, StandardErrorGoesWhereTheOptionsSay) {
  // Exit code 3 cannot be mistaken for success or for the 126 and 127 of a failed start.
  const std::string script = "printf out; printf err >&2; exit 3";
  const struct {
    ChildErrors Errors;
    std::string Output, ErrorText;
  } cases[] = {
      {ChildErrors::WithOutput, "outerr", ""},
      {ChildErrors::Captured, "out", "err"},
      {ChildErrors::Inherited, "out", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Output);
    const ChildEnd end = Shell(script, ChildOptions().WithErrors(c.Errors));
    EXPECT_EQ(end.ExitCode, 3);
    EXPECT_EQ(end.Signal, 0);
    EXPECT_EQ(end.Output, c.Output);
    EXPECT_EQ(end.Errors, c.ErrorText);
  }
}

TEST(ChildProcessTest, RunsInTheDirectoryWithTheSettingsAndTheInputGiven) {
  TemporaryDirectory directory;
  // The child's shell expands the variables, which proves that they arrived, and cat ends only
  // because the input is closed after the line.
  const ChildEnd end = Shell("pwd; echo $SUITE_TEST_SETTING $HOME; cat",
                             ChildOptions()
                                 .In(directory.Path())
                                 .WithEnvironment({"SUITE_TEST_SETTING=set", "HOME=/nowhere"})
                                 .WithInput("line\n"));
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output, directory.Path().string() + "\nset /nowhere\nline\n");
}

TEST(ChildProcessTest, DiscardedOutputIsNotRead) {
  // More than the 65 536 bytes a Linux pipe holds by default.
  EXPECT_EQ(Shell("head -c 200000 /dev/zero", ChildOptions().DiscardingOutput()).Output, "");
}

TEST(ChildProcessTest, AProgramThatCannotStartEndsWith127) {
  // The exec fails after the fork, so the failure shows as an exit code and not as an exception.
  EXPECT_EQ(RunProgram({"/nonexistent/program"}).ExitCode, 127);
}

TEST(ChildProcessTest, ReadsOutputInPartsAndTakesInputWhileRunning) {
  ChildProcess child({"sh", "-c", "printf ab; read line; printf \"$line\""},
                     ChildOptions().KeepingInputOpen());
  EXPECT_EQ(child.ReadOutput(1), "a");
  // The shell now waits in its read, so the input reaches a child that is already asleep.
  child.AwaitSleeping();
  child.SendInput("cd\n");
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0);
  // The "b" left over from the first read comes before the "cd" written later.
  EXPECT_EQ(end.Output, "bcd");
}

TEST(ChildProcessTest, ASignalEndsItWithoutAnExitCode) {
  ChildProcess child({"sleep", "30"});
  EXPECT_TRUE(child.Running());
  child.Signal(SIGTERM);
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, std::nullopt);
  EXPECT_EQ(end.Signal, SIGTERM);
  // Asked after the wait, this must answer from the remembered state, as the process is already
  // reaped.
  EXPECT_FALSE(child.Running());
}

TEST(ChildProcessTest, AChildThatHangsIsKilledAndFailsTheTest) {
  static ChildProcess* hanging;
  ChildProcess child({"sleep", "30"});
  hanging = &child;
  // Exactly one failure is expected, the one for hanging, so the inner comparison with SIGKILL has
  // to hold.
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(hanging->Wait(50ms).Signal, SIGKILL), "the child hung");
}

// The body's copy of the test does not inherit the test's own handling of
// SIGPIPE: a write to a closed output ends it as it would end a program.
TEST(ChildProcessTest, RunsABodyInACopyOfTheTest) {
  ChildProcess returning([] {
    // Written straight to the descriptor, because the child leaves through _exit, which flushes no
    // stdio buffers.
    EXPECT_EQ(write(STDOUT_FILENO, "body", 4), 4);
    return 7;
  });
  const ChildEnd returned = returning.Wait();
  EXPECT_EQ(returned.ExitCode, 7);
  EXPECT_EQ(returned.Output, "body");

  ChildProcess writing(
      [] {
        char byte;
        // Holds the body back until its input ends, which happens after the test has closed the
        // output.
        while (read(STDIN_FILENO, &byte, 1) == 1) {
        }
        return static_cast<int>(write(STDOUT_FILENO, "lost", 4));
      },
      ChildOptions().KeepingInputOpen());
  // The order matters: closing the input first could let the body write while the output still has
  // a reader.
  writing.CloseOutput();
  writing.CloseInput();
  EXPECT_EQ(writing.Wait().Signal, SIGPIPE);
}

}  // namespace
}  // namespace testing_support
