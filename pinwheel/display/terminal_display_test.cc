#include "pinwheel/display/terminal_display.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ostream>

namespace pinwheel {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view EnterScreen = "\x1b[?1049h";
constexpr std::string_view LeaveScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr std::string_view ColouredCell = "\x1b[38;2;";

TEST(EncodeCanvasTest, WritesTheRowsThatChangedWithColourOnlyWhenItChanges) {
  const BrailleCell lit{0x01, {1, 2, 3}};
  const BrailleCanvas shown{3, 2, {{}, {}, {}, lit, {}, {}}};
  const BrailleCanvas canvas{3, 2, {lit, {}, {0x80, {1, 2, 3}}, lit, {}, {}}};
  EXPECT_EQ(EncodeCanvas(canvas, shown), "\x1b[1;1H\x1b[38;2;1;2;3m\xe2\xa0\x81 \xe2\xa2\x80");
  EXPECT_EQ(EncodeCanvas(canvas, canvas), "");
  EXPECT_EQ(EncodeCanvas(canvas, BrailleCanvas{}),
            "\x1b[1;1H\x1b[38;2;1;2;3m\xe2\xa0\x81 \xe2\xa2\x80\x1b[2;1H\xe2\xa0\x81  ");
}

// pinwheel on a pseudo-terminal of 80 x 24, as a person at a terminal runs it.
class TerminalSessionTest : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& environment) {
    winsize size{24, 80, 0, 0};
    Pid = forkpty(&Master, nullptr, nullptr, &size);
    ASSERT_NE(Pid, -1);
    if (Pid == 0) {
      for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
      execl(PINWHEEL_BINARY, PINWHEEL_BINARY, nullptr);
      _exit(127);
    }
  }

  // Reads the output until the text appears or the program closes the
  // terminal.
  bool ReadUntil(std::string_view text, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (Output.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd master{Master, POLLIN, 0};
      if (poll(&master, 1, 50) != 1) continue;
      char buffer[4096];
      const ssize_t count = read(Master, buffer, sizeof buffer);
      if (count <= 0) return false;
      Output.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
  }

  int Finish() {
    ReadUntil("never printed", 10s);
    int status = 0;
    waitpid(Pid, &status, 0);
    Pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void ExpectTerminalRestored() {
    EXPECT_NE(Output.find(EnterScreen), std::string::npos);
    EXPECT_TRUE(Output.ends_with(LeaveScreen));
    termios terminal{};
    ASSERT_EQ(tcgetattr(Master, &terminal), 0);
    EXPECT_NE(terminal.c_lflag & ECHO, 0u);
    EXPECT_NE(terminal.c_lflag & ICANON, 0u);
    EXPECT_NE(terminal.c_lflag & ISIG, 0u);
  }

  ~TerminalSessionTest() override {
    if (Pid > 0) {
      kill(Pid, SIGKILL);
      waitpid(Pid, nullptr, 0);
    }
    if (Master >= 0) close(Master);
  }

  pid_t Pid = -1;
  int Master = -1;
  std::string Output;
};

struct KeyCase {
  std::string_view Typed;
  int ExitCode;
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << "exit " << c.ExitCode; }
};

class TerminalKeyTest : public TerminalSessionTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TerminalKeyTest, TypedKeyEndsTheRunAndGivesTheTerminalBack) {
  Start({"PINWHEEL_DISPLAY=terminal"});
  ASSERT_TRUE(ReadUntil(ColouredCell)) << "no picture drawn";
  const std::string_view typed = GetParam().Typed;
  ASSERT_EQ(write(Master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  EXPECT_EQ(Finish(), GetParam().ExitCode);
  ExpectTerminalRestored();
}

// A key, a key of two bytes, and Ctrl-C, which ends the run at once.
INSTANTIATE_TEST_SUITE_P(Keys, TerminalKeyTest,
                         testing::Values(KeyCase{"q", 0}, KeyCase{"\x1bOP", 0},
                                         KeyCase{"\x03", 255}));

TEST_F(TerminalSessionTest, FrameLimitEndsTheRunWithZero) {
  Start({"PINWHEEL_DISPLAY=terminal", "PINWHEEL_FRAMES=3"});
  EXPECT_EQ(Finish(), 0);
  ExpectTerminalRestored();
}

}  // namespace
}  // namespace pinwheel
