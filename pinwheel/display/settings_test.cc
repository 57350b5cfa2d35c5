/*
 * Checks how ReadSettings turns environment variables and host facts into settings. Each test
 * passes a map through With in place of the process environment and states the host facts itself,
 * so results do not depend on the machine that runs them. One table covers the default display and
 * its fallback, another the accepted and refused frame counts. Refusals are checked down to the
 * exact message, since that text is what the user reads.
 */
#include "pinwheel/display/settings.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <utility>

namespace pinwheel {
namespace {

// The returned function owns the map, so a temporary may be passed in. The return type is spelled
// out because the two returns, nullopt and a string, would not deduce to one type.
Environment With(std::map<std::string, std::string> variables) {
  return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct DefaultCase {
  HostFacts Host;
  DisplayKind Expected;
  std::optional<DisplayKind> Fallback;
  friend void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << "graphical " << c.Host.HasGraphicalDisplay << " window " << c.Host.WindowBuilt
         << " terminal " << c.Host.StandardOutputIsTerminal;
  }
};

class DefaultDisplayTest : public testing::TestWithParam<DefaultCase> {};

// The environment is empty, so the host facts alone decide the display and its fallback.
TEST_P(DefaultDisplayTest, PrefersWindowThenTerminalThenHeadless) {
  const Settings settings = ReadSettings(With({}), GetParam().Host);
  EXPECT_EQ(settings.Display, GetParam().Expected);
  EXPECT_EQ(settings.Fallback, GetParam().Fallback);
}

constexpr DisplayKind Window = DisplayKind::Window;
constexpr DisplayKind Terminal = DisplayKind::Terminal;
constexpr DisplayKind Headless = DisplayKind::Headless;

// A window needs both a graphical display and a build that has it. Only then is there a fallback:
// the terminal if standard output is one, else headless. With either of the two absent, the third
// fact alone picks terminal or headless, and the fallback stays empty.
INSTANTIATE_TEST_SUITE_P(Hosts, DefaultDisplayTest,
                         testing::Values(DefaultCase{{true, true, true}, Window, Terminal},
                                         DefaultCase{{true, true, false}, Window, Headless},
                                         DefaultCase{{true, false, true}, Terminal, std::nullopt},
                                         DefaultCase{{false, true, true}, Terminal, std::nullopt},
                                         DefaultCase{{false, true, false}, Headless, std::nullopt},
                                         DefaultCase{
                                             {true, false, false}, Headless, std::nullopt}));

TEST(SettingsTest, ReadsTheVariables) {
  // With all three facts true, an open choice would give a window with the terminal as fallback,
  // so the empty fallback below comes from naming the display.
  const Settings settings = ReadSettings(With({{"PINWHEEL_DISPLAY", "window"},
                                               {"PINWHEEL_FRAMES", "12"},
                                               {"PINWHEEL_CAPTURE", "/tmp/shots"}}),
                                         {true, true, true});
  EXPECT_EQ(settings.Display, DisplayKind::Window);
  EXPECT_FALSE(settings.Fallback) << "a display asked for by name has no stand-in";
  EXPECT_EQ(settings.Frames, 12u);
  EXPECT_EQ(settings.CaptureDirectory, std::filesystem::path("/tmp/shots"));
  // Empty values of these two variables count as not set. An empty PINWHEEL_FRAMES is refused
  // instead, as the table of frame counts shows.
  const Settings none = ReadSettings(With({{"PINWHEEL_DISPLAY", ""}, {"PINWHEEL_CAPTURE", ""}}),
                                     {false, false, false});
  EXPECT_EQ(none.Display, DisplayKind::Headless);
  EXPECT_FALSE(none.Frames);
  EXPECT_FALSE(none.CaptureDirectory);
}

// Message is compared only when Frames is empty; accepted values leave it blank.
struct FramesCase {
  std::string Value;
  std::optional<unsigned long> Frames;  // nothing: refused with the message
  std::string Message;
  friend void PrintTo(const FramesCase& c, std::ostream* out) { *out << "'" << c.Value << "'"; }
};

class FramesTest : public testing::TestWithParam<FramesCase> {};

TEST_P(FramesTest, TakesWholePositiveCountsThatFitAndRefusesTheRest) {
  const FramesCase& c = GetParam();
  const Environment environment = With({{"PINWHEEL_FRAMES", c.Value}});
  if (c.Frames) {
    EXPECT_EQ(ReadSettings(environment, {false, false, false}).Frames, c.Frames);
    return;
  }
  // Reaching the line after the call means that the value was accepted. An exception of another
  // type is not caught here, and GoogleTest reports it as a failure of its own.
  try {
    ReadSettings(environment, {false, false, false});
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    // Message is a std::string, so this compares text although what() gives a pointer.
    EXPECT_EQ(error.what(), c.Message);
  }
}

// Taken from the type, so that the limit and the message follow the width of unsigned long on the
// platform.
const std::string Largest = std::to_string(std::numeric_limits<unsigned long>::max());
const std::string NotAWholeNumber = "PINWHEEL_FRAMES must be a whole number from 1 up, not ";

// Leading zeros are allowed, as in 007. The signs, the leading space and the trailing x are cases
// that a bare strtoul would let through: it skips spaces, accepts a sign and stops at the first
// character that is no digit. 18446744073709551616 is 2^64, one more than a 64-bit unsigned long
// holds, and the 23-digit value is far beyond it; both get the message about the limit rather than
// the one about whole numbers.
INSTANTIATE_TEST_SUITE_P(Values, FramesTest,
                         testing::Values(FramesCase{"1", 1, ""}, FramesCase{"007", 7, ""},
                                         FramesCase{Largest,
                                                    std::numeric_limits<unsigned long>::max(), ""},
                                         FramesCase{"", std::nullopt, NotAWholeNumber + "''"},
                                         FramesCase{"0", std::nullopt, NotAWholeNumber + "'0'"},
                                         FramesCase{"-3", std::nullopt, NotAWholeNumber + "'-3'"},
                                         FramesCase{"+3", std::nullopt, NotAWholeNumber + "'+3'"},
                                         FramesCase{" 5", std::nullopt, NotAWholeNumber + "' 5'"},
                                         FramesCase{"5x", std::nullopt, NotAWholeNumber + "'5x'"},
                                         FramesCase{"1.5", std::nullopt, NotAWholeNumber + "'1.5'"},
                                         FramesCase{"ten", std::nullopt, NotAWholeNumber + "'ten'"},
                                         FramesCase{"18446744073709551616", std::nullopt,
                                                    "PINWHEEL_FRAMES must be at most " + Largest +
                                                        ", not '18446744073709551616'"},
                                         FramesCase{"99999999999999999999999", std::nullopt,
                                                    "PINWHEEL_FRAMES must be at most " + Largest +
                                                        ", not '99999999999999999999999'"}));

TEST(SettingsTest, RefusesAnUnknownDisplay) {
  try {
    ReadSettings(With({{"PINWHEEL_DISPLAY", "vga"}}), {false, false, false});
    ADD_FAILURE() << "accepted";
  } catch (const std::invalid_argument& error) {
    // Both sides are C strings here, so EXPECT_EQ would compare their addresses instead of their
    // text.
    EXPECT_STREQ(error.what(), "PINWHEEL_DISPLAY must be window, terminal or headless, not 'vga'");
  }
}

}  // namespace
}  // namespace pinwheel
