#include "pinwheel/display/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace pinwheel {
namespace {

Environment With(std::map<std::string, std::string> variables) {
  return [variables](const std::string& name) -> std::optional<std::string> {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
  };
}

struct DefaultCase {
  HostFacts Host;
  DisplayKind Expected;
  friend void PrintTo(const DefaultCase& c, std::ostream* out) {
    *out << "graphical " << c.Host.HasGraphicalDisplay << " window " << c.Host.WindowBuilt
         << " terminal " << c.Host.StandardOutputIsTerminal;
  }
};

class DefaultDisplayTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(DefaultDisplayTest, PrefersWindowThenTerminalThenHeadless) {
  EXPECT_EQ(ReadSettings(With({}), GetParam().Host).Display, GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Hosts, DefaultDisplayTest,
                         testing::Values(DefaultCase{{true, true, true}, DisplayKind::Window},
                                         DefaultCase{{true, true, false}, DisplayKind::Window},
                                         DefaultCase{{true, false, true}, DisplayKind::Terminal},
                                         DefaultCase{{false, true, true}, DisplayKind::Terminal},
                                         DefaultCase{{false, true, false}, DisplayKind::Headless},
                                         DefaultCase{{true, false, false}, DisplayKind::Headless}));

TEST(SettingsTest, ReadsTheVariables) {
  const Settings settings = ReadSettings(With({{"PINWHEEL_DISPLAY", "terminal"},
                                               {"PINWHEEL_FRAMES", "12"},
                                               {"PINWHEEL_CAPTURE", "/tmp/shots"}}),
                                         {true, true, true});
  EXPECT_EQ(settings.Display, DisplayKind::Terminal);
  EXPECT_EQ(settings.Frames, 12u);
  EXPECT_EQ(settings.CaptureDirectory, std::filesystem::path("/tmp/shots"));
  const Settings none = ReadSettings(With({{"PINWHEEL_FRAMES", ""}}), {false, false, false});
  EXPECT_FALSE(none.Frames);
  EXPECT_FALSE(none.CaptureDirectory);
}

TEST(SettingsTest, RefusesBadValues) {
  for (const auto& [name, value] :
       std::vector<std::pair<std::string, std::string>>{{"PINWHEEL_DISPLAY", "vga"},
                                                        {"PINWHEEL_FRAMES", "0"},
                                                        {"PINWHEEL_FRAMES", "-3"},
                                                        {"PINWHEEL_FRAMES", "5x"}}) {
    EXPECT_THROW(ReadSettings(With({{name, value}}), {false, false, false}), std::invalid_argument)
        << name << "=" << value;
  }
}

}  // namespace
}  // namespace pinwheel
