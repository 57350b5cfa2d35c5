#include "pinwheel/display/program.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <sstream>

#include "pinwheel/display/command_line.h"

namespace pinwheel {
namespace {

struct ProgramCase {
  std::string Name;
  std::vector<std::string> Arguments;
  std::map<std::string, std::string> Variables;
  int ExitCode;
  std::string Output;
  std::string Errors;
  friend void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.Name; }
};

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramTest, EndsWithItsCodeAndWritesOnlyWhereItShould) {
  const ProgramCase& c = GetParam();
  const std::map<std::string, std::string> variables = c.Variables;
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

const std::map<std::string, std::string> Headless{{"PINWHEEL_DISPLAY", "headless"},
                                                  {"PINWHEEL_FRAMES", "3"}};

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
    [](const testing::TestParamInfo<ProgramCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace pinwheel
