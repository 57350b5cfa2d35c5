/*
 * Checks the text made from a canvas byte by byte, then runs the pinwheel program itself on a
 * pseudo-terminal. The session tests start the child, wait for output where they need to, end it
 * by a key or a frame limit, and then look at the exit code, the last bytes written and the
 * terminal's modes.
 */
#include "pinwheel/display/terminal_display.h"

#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "testing/terminal_child.h"

namespace pinwheel {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view EnterScreen = "\x1b[?1049h";
constexpr std::string_view LeaveScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";
// Sent only ahead of a lit cell, so its arrival means that a picture is being drawn.
constexpr std::string_view ColouredCell = "\x1b[38;2;";

// Only the first of the two rows differs. Its two lit cells share a colour, so one colour sequence
// serves both, with a space for the blank between them; dots 0x01 and 0x80 are U+2801 and U+2880.
// Against an empty canvas the second row follows too, still without a new colour.
TEST(EncodeCanvasTest, WritesTheRowsThatChangedWithColourOnlyWhenItChanges) {
  const BrailleCell lit{0x01, {1, 2, 3}};
  const BrailleCanvas shown{3, 2, {{}, {}, {}, lit, {}, {}}};
  const BrailleCanvas canvas{3, 2, {lit, {}, {0x80, {1, 2, 3}}, lit, {}, {}}};
  EXPECT_EQ(EncodeCanvas(canvas, shown), "\x1b[1;1H\x1b[38;2;1;2;3m\xe2\xa0\x81 \xe2\xa2\x80");
  EXPECT_EQ(EncodeCanvas(canvas, canvas), "");
  EXPECT_EQ(EncodeCanvas(canvas, BrailleCanvas{}),
            "\x1b[1;1H\x1b[38;2;1;2;3m\xe2\xa0\x81 \xe2\xa2\x80\x1b[2;1H\xe2\xa0\x81  ");
}

// execl returns only when it fails; 127 is what shells give for a command that cannot be run.
int RunPinwheel() {
  execl(PINWHEEL_BINARY, PINWHEEL_BINARY, nullptr);
  return 127;
}

// pinwheel on a pseudo-terminal of 80 x 24, as a person at a terminal runs it.
class TerminalSessionTest : public testing::Test {
 protected:
  void Start(const std::vector<std::string>& environment) {
    Child.emplace(RunPinwheel, environment);
  }

  bool ReadUntil(std::string_view text) { return Child->AwaitOutput(text, 10s); }

  // A child that gives no exit code within the limit counts as -1, which no test expects.
  int Finish() { return Child->Wait(10s).ExitCode.value_or(-1); }

  // Call after Finish: LeaveScreen is the end of the output only once the run is over. The three
  // modes are among those the display switches off.
  void ExpectTerminalRestored() {
    const std::string& output = Child->Output();
    EXPECT_NE(output.find(EnterScreen), std::string::npos);
    EXPECT_TRUE(output.ends_with(LeaveScreen));
    const termios terminal = Child->Modes();
    EXPECT_NE(terminal.c_lflag & ECHO, 0u);
    EXPECT_NE(terminal.c_lflag & ICANON, 0u);
    EXPECT_NE(terminal.c_lflag & ISIG, 0u);
  }

  std::optional<testing_support::TerminalChild> Child;
};

struct KeyCase {
  const char* Name;
  std::string_view Typed;
  int ExitCode;
  friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.Name; }
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface.
class TerminalKeyTest : public TerminalSessionTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TerminalKeyTest, TypedKeyEndsTheRunAndGivesTheTerminalBack) {
  Start({"PINWHEEL_DISPLAY=terminal"});
  // Typing waits for the picture, as the display has the keyboard in raw mode by then; earlier,
  // Ctrl-C would still be a signal.
  ASSERT_TRUE(ReadUntil(ColouredCell)) << "no picture drawn";
  ASSERT_TRUE(Child->Type(GetParam().Typed));
  EXPECT_EQ(Finish(), GetParam().ExitCode);
  ExpectTerminalRestored();
}

// A key, a key of two bytes, and Ctrl-C, which ends the run at once.
INSTANTIATE_TEST_SUITE_P(Keys, TerminalKeyTest,
                         testing::Values(KeyCase{"q", "q", 0}, KeyCase{"F1", "\x1bOP", 0},
                                         KeyCase{"CtrlC", "\x03", 255}));

TEST_F(TerminalSessionTest, FrameLimitEndsTheRunWithZero) {
  Start({"PINWHEEL_DISPLAY=terminal", "PINWHEEL_FRAMES=3"});
  EXPECT_EQ(Finish(), 0);
  ExpectTerminalRestored();
}

}  // namespace
}  // namespace pinwheel
