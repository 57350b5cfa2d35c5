/*
 * Checks the argument reader against a table of accepted and refused argument lists, then the
 * wording and layout of the usage and version texts, and last the manual page. The lists of words
 * keep the help text and the manual from losing a setting or an exit code.
 */
#include "pinwheel/display/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <sstream>

#include "testing/manual_page.h"

namespace pinwheel {
namespace {

struct ArgumentsCase {
  std::vector<std::string> Arguments;
  std::optional<Request> Expected;  // nothing: refused with the message
  std::string Message;
  // GoogleTest prints a case through this; the quotes make an empty argument visible.
  friend void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    if (c.Arguments.empty()) *out << "no arguments";
    for (std::size_t i = 0; i < c.Arguments.size(); ++i) {
      *out << (i == 0 ? "'" : " '") << c.Arguments[i] << "'";
    }
  }
};

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, KnowsNothingButHelpAndVersionAlone) {
  const ArgumentsCase& c = GetParam();
  if (c.Expected) {
    EXPECT_EQ(ReadCommandLine(c.Arguments), *c.Expected);
    return;
  }
  try {
    ReadCommandLine(c.Arguments);
    // Reached only when nothing was thrown.
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    // Message is a std::string, so this compares the text and not the pointer.
    EXPECT_EQ(error.what(), c.Message);
  }
}

// Spells the message out again, so that a change of wording in ReadCommandLine fails here.
std::string Unknown(const std::string& argument) {
  return "unknown argument '" + argument + "': pinwheel takes --help or --version, or nothing";
}

// A single empty argument is not the same as no arguments: it counts as unknown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(ArgumentsCase{{}, Request::Run, ""},
                    ArgumentsCase{{"--help"}, Request::ShowUsage, ""},
                    ArgumentsCase{{"--version"}, Request::ShowVersion, ""},
                    ArgumentsCase{{"-h"}, std::nullopt, Unknown("-h")},
                    ArgumentsCase{{"--HELP"}, std::nullopt, Unknown("--HELP")},
                    ArgumentsCase{{""}, std::nullopt, Unknown("")},
                    ArgumentsCase{{"frames=3"}, std::nullopt, Unknown("frames=3")},
                    ArgumentsCase{{"--help", "now"}, std::nullopt, Unknown("now")},
                    ArgumentsCase{{"--help", "--version"},
                                  std::nullopt,
                                  "--help and --version each go alone"}));

TEST(CommandLineTest, UsageNamesEverySettingAndExitCodeAndTheVersionIsOneLine) {
  const std::string usage(UsageText());
  EXPECT_TRUE(usage.starts_with("Usage: pinwheel [--help | --version]\n"));
  for (const char* word : {"PINWHEEL_DISPLAY=window|terminal|headless", "PINWHEEL_FRAMES=N",
                           "PINWHEEL_CAPTURE=DIR", "Ctrl-C", "Exit codes: 0", "255", "1 for"}) {
    EXPECT_NE(usage.find(word), std::string::npos) << word;
  }
  std::istringstream lines(usage);
  // getline drops the newline, so the limit of 79 is for the visible characters.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
  const std::string version = VersionText();
  // This must stop the test on failure, since the substr below relies on the prefix and the
  // newline.
  ASSERT_TRUE(version.starts_with("pinwheel ") && version.ends_with("\n")) << version;
  // The prefix has 9 characters and the newline is one more: "pinwheel 1.2.3\n" has 15, which
  // leaves 5 for "1.2.3".
  const std::string number = version.substr(9, version.size() - 10);
  EXPECT_EQ(number.find_first_not_of("0123456789."), std::string::npos) << version;
  // Two dots make a number of three parts.
  EXPECT_EQ(std::count(number.begin(), number.end(), '.'), 2) << version;
}

// The manual tells what --help tells, and groff finds nothing to warn of.
TEST(ManPageTest, RendersCleanlyAndDocumentsTheOptionsAndSettings) {
  const std::string page = testing_support::ManualPageSource(PINWHEEL_MAN_PAGE);
  // The page source writes a hyphen of an option as \-, and each backslash is doubled here.
  for (const char* word : {"\\-\\-help", "\\-\\-version", "PINWHEEL_DISPLAY", "PINWHEEL_FRAMES",
                           "PINWHEEL_CAPTURE", ".SH EXIT STATUS", ".B 255"}) {
    EXPECT_NE(page.find(word), std::string::npos) << word;
  }
  testing_support::ExpectManualPageRendersCleanly(PINWHEEL_MAN_PAGE);
}

}  // namespace
}  // namespace pinwheel
