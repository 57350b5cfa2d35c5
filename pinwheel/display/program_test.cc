/*
 * Checks the whole program from outside, in two ways. The parameterised cases call
 * RunPinwheelProgram in this process, with an environment made from a map and string streams for
 * the output and the errors. The binary tests start the built program as a child process, which
 * also covers how the arguments reach it and what libraries print on standard error. Both ways
 * compare the exit code and the full text of the streams, so a stray line fails a test.
 */
#include "pinwheel/display/program.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

#include "pinwheel/display/command_line.h"
#include "pinwheel/display/window_display.h"
#include "testing/child_process.h"

namespace pinwheel {
namespace {

struct ProgramCase {
  std::string Name;
  std::vector<std::string> Arguments;
  std::map<std::string, std::string> Variables;
  int ExitCode;
  std::string Output;
  std::string Errors;
  // GoogleTest finds this by argument-dependent lookup and names the case in its messages instead
  // of dumping the bytes of the struct.
  friend void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.Name; }
};

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, EndsWithItsCodeAndWritesOnlyWhereItShould) {
  const ProgramCase& c = GetParam();
  const std::map<std::string, std::string> variables = c.Variables;
  // Only names in the case's map have a value, so variables set on the host cannot change a
  // result. The explicit optional gives both arms of the conditional a common type.
  const Environment environment = [variables](const std::string& name) {
    const auto found = variables.find(name);
    return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
  };
  std::ostringstream output;
  std::ostringstream errors;
  EXPECT_EQ(RunPinwheelProgram(c.Arguments, environment, output, errors), c.ExitCode);
  EXPECT_EQ(output.str(), c.Output);
  EXPECT_EQ(errors.str(), c.Errors);
}

// Three frames make the run end by itself, and a headless run with a frame count gets the virtual
// clock, so its waits take no host time.
const std::map<std::string, std::string> Headless{{"PINWHEEL_DISPLAY", "headless"},
                                                  {"PINWHEEL_FRAMES", "3"}};

// BadSetting brings its own map, so the refused frame count is its only variable. The names become
// part of the test names, where GoogleTest takes only letters, digits and underscores, without
// duplicates.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramTest,
    testing::Values(
        ProgramCase{"Usage", {"--help"}, Headless, 0, std::string(UsageText()), ""},
        ProgramCase{"Version", {"--version"}, Headless, 0, VersionText(), ""},
        ProgramCase{"UnknownArgument",
                    {"--frames=3"},
                    Headless,
                    1,
                    "",
                    "pinwheel: unknown argument '--frames=3': pinwheel takes --help or --version, "
                    "or nothing\n"},
        ProgramCase{"BadSetting",
                    {},
                    {{"PINWHEEL_FRAMES", "ten"}},
                    1,
                    "",
                    "pinwheel: PINWHEEL_FRAMES must be a whole number from 1 up, not 'ten'\n"},
        ProgramCase{"HeadlessFrames", {}, Headless, 0, "", ""}),
    [](const testing::TestParamInfo<ProgramCase>& test) { return test.param.Name; });

using testing_support::ChildEnd;
using testing_support::ChildErrors;
using testing_support::ChildOptions;
using testing_support::RunProgram;

// The program as its users start it, its errors apart from its output.
ChildEnd RunBinary(const std::vector<std::string>& arguments,
                   const std::vector<std::string>& settings) {
  std::vector<std::string> command{PINWHEEL_BINARY};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram(command,
                    ChildOptions().WithEnvironment(settings).WithErrors(ChildErrors::Captured));
}

TEST(PinwheelBinaryTest, TakesItsArgumentsFromTheCommandLine) {
  const ChildEnd usage = RunBinary({"--help"}, {});
  EXPECT_EQ(usage.ExitCode, 0);
  EXPECT_EQ(usage.Output, UsageText());
  EXPECT_EQ(usage.Errors, "");
  // The count is a word of its own here, and the message names just the first unknown argument,
  // '--frames'.
  const ChildEnd unknown = RunBinary({"--frames", "3"}, {});
  EXPECT_EQ(unknown.ExitCode, 1);
  EXPECT_EQ(unknown.Output, "");
  EXPECT_EQ(unknown.Errors,
            "pinwheel: unknown argument '--frames': pinwheel takes --help or --version, or "
            "nothing\n");
}

// Xlib, xcb and libwayland have their say on standard error when they find
// no display (libwayland always, without XDG_RUNTIME_DIR); only pinwheel's
// own line may show.
TEST(PinwheelBinaryTest, WindowThatCannotOpenGivesWayWithOneLineOfItsOwn) {
  // Without window support the default choice passes over the window, so the message expected
  // below would never be written.
  if (!WindowDisplayBuilt()) GTEST_SKIP() << "built without SDL2: no window is tried";
  // The X libraries keep memory to the end, which a leak-checking build would
  // report as the program's own.
  const ChildEnd end =
      RunBinary({}, {"DISPLAY=bogus", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR=", "PINWHEEL_DISPLAY=",
                     "PINWHEEL_FRAMES=3", "ASAN_OPTIONS=detect_leaks=0"});
  // An empty PINWHEEL_DISPLAY leaves the choice open, so the window is tried first. The child's
  // output is captured and thus no terminal, which makes headless the fallback; the three frames
  // then end that run with code 0.
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output, "");
  EXPECT_EQ(end.Errors,
            "pinwheel: cannot open the window: no graphical display is usable at DISPLAY=bogus; "
            "running without a display instead\n");
  // Asked for by name, the window has no fallback: the same failure now ends the program with code
  // 1, and no frame count is needed to stop it.
  const ChildEnd asked =
      RunBinary({}, {"DISPLAY=bogus", "WAYLAND_DISPLAY=", "PINWHEEL_DISPLAY=window",
                     "ASAN_OPTIONS=detect_leaks=0"});
  EXPECT_EQ(asked.ExitCode, 1);
  EXPECT_EQ(asked.Errors,
            "pinwheel: cannot open the window: no graphical display is usable at DISPLAY=bogus\n");
}

}  // namespace
}  // namespace pinwheel
