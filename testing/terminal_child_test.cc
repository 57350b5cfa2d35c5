/*
 * Drives real children on pseudo-terminals through the whole interface: setup, typing, modes,
 * signals, large output and the time limit. Each lambda runs in the forked child, so its findings
 * reach the test only as printed text or an exit code.
 */
#include "testing/terminal_child.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {
namespace {

using namespace std::chrono_literals;

// Blocks until the test types a line; what it typed, without the line end.
std::string ReadTypedLine() {
  char line[64] = {};
  if (!std::fgets(line, sizeof line, stdin)) return "";
  std::string typed = line;
  if (!typed.empty() && typed.back() == '\n') typed.pop_back();
  return typed;
}

TEST(TerminalChildTest, TheChildHasTheTerminalAsAProgramInATerminalWindowHas) {
  TerminalChild child(
      [] {
        winsize size{};
        ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
        // tcgetpgrp fails with -1 unless the terminal is the caller's controlling one, so equality
        // shows both that and a foreground process group.
        const bool controlling = tcgetpgrp(STDIN_FILENO) == getpgrp();
        std::printf("[%d%d%d %d %dx%d %s]", isatty(STDIN_FILENO), isatty(STDOUT_FILENO),
                    isatty(STDERR_FILENO), controlling, size.ws_col, size.ws_row,
                    std::getenv("SUITE_TEST_SETTING"));
        return 3;
      },
      {"SUITE_TEST_SETTING=set"}, 100, 30);
  const TerminalChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 3);
  EXPECT_EQ(end.Signal, 0);
  // Three streams on a terminal give 111, the controlling check gives 1, then come the size passed
  // in and the added setting.
  EXPECT_EQ(child.Output(), "[111 1 100x30 set]");
}

TEST(TerminalChildTest, WhatIsTypedIsTheChildsInputAndEchoedAsATerminalDoes) {
  TerminalChild child(
      [] {
        std::printf("<%s>", ReadTypedLine().c_str());
        return 0;
      },
      {});
  EXPECT_TRUE(child.Type("hello\n"));
  EXPECT_TRUE(child.AwaitOutput("<hello>")) << child.Output();
  EXPECT_EQ(child.Wait().ExitCode, 0);
  // The terminal echoes the typed line first, turning its newline into a carriage return and
  // newline; the child's own text follows.
  EXPECT_EQ(child.Output(), "hello\r\n<hello>");
}

TEST(TerminalChildTest, ModesShowWhatTheChildChangedAndModesBeforeWhatItFound) {
  TerminalChild child(
      [] {
        termios modes{};
        tcgetattr(STDIN_FILENO, &modes);
        // Without ICANON the single x is delivered with no line end, and without ECHO it does not
        // appear in the output.
        modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        std::printf("quiet");
        // The text has no newline to flush it, and the test waits for it as the sign that the
        // modes are already changed.
        std::fflush(stdout);
        return std::getchar() == 'x' ? 0 : 1;
      },
      {});
  ASSERT_TRUE(child.AwaitOutput("quiet"));
  EXPECT_EQ(child.Modes().c_lflag & (ECHO | ICANON), 0u);
  // The saved modes date from before the fork, so the child's change does not touch them.
  EXPECT_EQ(child.ModesBefore().c_lflag & (ECHO | ICANON), static_cast<tcflag_t>(ECHO | ICANON));
  child.Type("x");
  EXPECT_EQ(child.Wait().ExitCode, 0);
  EXPECT_EQ(child.Output(), "quiet");
}

TEST(TerminalChildTest, AnEndBySignalIsToldWithoutAnExitCode) {
  TerminalChild child(
      [] {
        std::printf("waiting");
        std::fflush(stdout);
        pause();
        return 0;
      },
      {});
  ASSERT_TRUE(child.AwaitOutput("waiting"));
  // The child is alive but silent here, so the call runs out its 50 ms and returns false.
  EXPECT_FALSE(child.AwaitOutput("never written", 50ms));
  child.Signal(SIGTERM);
  const TerminalChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, std::nullopt);
  EXPECT_EQ(end.Signal, SIGTERM);
}

TEST(TerminalChildTest, WaitReadsAllTheChildWroteBeforeItEnded) {
  // Far more than the terminal holds, so the child ends only once it is read.
  const std::string text(200000, 'w');
  // Capturing by reference works across the fork because the child has its own copy of the test's
  // memory.
  TerminalChild child(
      [&text] {
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
      },
      {});
  EXPECT_EQ(child.Wait().ExitCode, 0);
  // The text has no newlines, so the terminal passes it on unaltered and the lengths match.
  EXPECT_EQ(child.Output(), text);
}

TEST(TerminalChildTest, AChildThatDoesNotEndInTimeIsKilledAndTheTestFails) {
  TerminalChild child(
      [] {
        pause();
        return 0;
      },
      {});
  // Declared outside the macro so that the result can be checked after the expected failure has
  // been caught.
  TerminalChildEnd end;
  EXPECT_NONFATAL_FAILURE(end = child.Wait(100ms), "the child did not end in time");
  // Wait sends SIGKILL once the 100 ms have passed and still reaps the child, so the signal shows
  // in the result.
  EXPECT_EQ(end.Signal, SIGKILL);
}

}  // namespace
}  // namespace testing_support
