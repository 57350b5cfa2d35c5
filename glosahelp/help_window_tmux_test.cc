// The help window inside a program of curses, as its users meet it: the
// probe program (testing/help_window_probe.c) in a terminal of tmux's,
// driven by keys, its screen, colours and cursor read back.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"
#include "testing/tmux_session.h"

namespace glosahelp {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The probe on the bundled example, with its options, in a folder of its
// own; the shell keeps its exit code, and the terminal what it shows then.
class Probe {
 public:
  explicit Probe(const std::string& arguments, const std::string& before = "true")
      : Tmux(Prepared(Folder), before + "; " + GLOSAHELP_PROBE + " tinyed.hlp " + arguments +
                                   "; echo $? >code && mv code exit-code; sleep 60") {}

  // What the probe noted, once its line is whole (it makes the file before
  // it writes the line); what there is after a few seconds.
  std::string Awaited(const std::string& name) const {
    const auto end = steady_clock::now() + std::chrono::seconds(5);
    std::string text;
    while (steady_clock::now() < end) {
      if (Folder.Has(name) && (text = Folder.Read(name)).ends_with('\n')) return text;
      std::this_thread::sleep_for(milliseconds(20));
    }
    return text;
  }

  ::testing_support::TemporaryDirectory Folder;
  ::testing_support::TmuxSession Tmux;

 private:
  static std::string Prepared(const ::testing_support::TemporaryDirectory& folder) {
    static const auto compiled = glosaview::testing_support::CompileWithGlosa(
        glosaview::testing_support::ExampleSource(), "tinyed");
    folder.Write("tinyed.hlp", compiled.HelpFile);
    folder.Write("tinyed.pas", compiled.Unit);
    return folder.Path().string();
  }
};

bool HaveTmux() {
  return ::testing_support::FindOnPath("tmux").has_value();
}

// The window's top row at the default place, two columns and a row in: 76
// columns, the title in the middle.
std::string TitleRow(const std::string& title) {
  const int shown = static_cast<int>(title.size()) + 2;
  const int left = (76 - shown) / 2 - 1;
  std::string row = "  ╔";
  for (int i = 0; i < left; ++i) row += "═";
  row += " " + title + " ";
  for (int i = left + shown; i < 74; ++i) row += "═";
  return row + "╗";
}

TEST(HelpWindowTmuxTest, OpensOverTheProgramFollowsGoesBackAndPutsEverythingBack) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("9");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  const std::string before = tmux.Screen(true);
  const std::string cursor = tmux.Cursor();
  EXPECT_EQ(cursor, "7,5,1\n");

  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  EXPECT_TRUE(tmux.Shows(" File  Edit  Search", 0));
  EXPECT_TRUE(tmux.Shows(
      "22 Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher        Échap Fermer", 22));
  EXPECT_TRUE(tmux.Shows("ready", 23));
  EXPECT_EQ(tmux.Cursor(), "77,22,0\n");

  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows("Référence vers Cursor (contexte 11)"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Cursor"), 1));
  tmux.Keys({"BSpace"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  tmux.Keys({"Escape"});
  EXPECT_TRUE(tmux.ShowsExactly(before));
  EXPECT_EQ(tmux.Cursor(), cursor);
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 9 ()\n");

  // The program goes on reading its keys as it did.
  tmux.Keys({"x"});
  EXPECT_TRUE(tmux.Shows("key 1: x, nodelay 0", 1));
}

struct Modes {
  const char* Name;
  const char* Options;
  const char* AfterKey;
  friend void PrintTo(const Modes& modes, std::ostream* out) { *out << modes.Name; }
};

class HelpWindowModesTest : public testing::TestWithParam<Modes> {};

// Whatever modes the program reads its keys in, the window reads its own,
// echoes nothing, and leaves the program's as they were.
TEST_P(HelpWindowModesTest, AreThoseOfTheProgramAgainAfterTheWindow) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe(std::string("9 ") + GetParam().Options);
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  const std::string before = tmux.Screen(true);
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  tmux.Keys({"/"});
  tmux.Keys({"-l", "xyz"});
  ASSERT_TRUE(tmux.Shows("Chercher: xyz"));
  EXPECT_EQ(tmux.Cursor(), "16,22,1\n");
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.Shows("Échap Fermer"));
  tmux.Keys({"Escape"});
  EXPECT_TRUE(tmux.ShowsExactly(before));
  EXPECT_EQ(tmux.Cursor(), "7,5,1\n");
  tmux.Keys({"x"});
  EXPECT_TRUE(tmux.Shows(GetParam().AfterKey, 1));
}

INSTANTIATE_TEST_SUITE_P(EveryMode, HelpWindowModesTest,
                         testing::Values(Modes{"Cbreak", "", "key 1: x, nodelay 0"},
                                         Modes{"Nodelay", "nodelay", "key 1: x, nodelay 1"},
                                         Modes{"Cooked", "cooked", "key 1: x, nodelay 0"},
                                         Modes{"Echo", "echo", "key 1: x, nodelay 0"},
                                         Modes{"NoColours", "nocolours", "key 1: x, nodelay 0"}),
                         [](const testing::TestParamInfo<Modes>& test) {
                           return std::string(test.param.Name);
                         });

TEST(HelpWindowTmuxTest, ThePlaceLooksStatusLineAndCloseKeyAreTheProgramsChoice) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  // F2 (code 266) opens help in the probe and closes the window.
  const Probe probe("9 place=10,5,40,12 looks close=266 'status=F2 ferme l aide'");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  const std::string before = tmux.Screen(true);
  tmux.Keys({"F2"});
  ASSERT_TRUE(tmux.Shows("05 line of╔════════════════ Keys ════════════════╗", 5));
  EXPECT_TRUE(tmux.Shows("16 line of F2 ferme l aide", 16));
  EXPECT_TRUE(tmux.Shows("17 line of the program's own text, été bold", 17));
  // The frame and the text in the probe's pair 3, black on white.
  EXPECT_NE(tmux.Screen(true).find("10 line of\x1b[30m\x1b[47m║"), std::string::npos)
      << tmux.Screen(true);
  tmux.Keys({"F2"});
  EXPECT_TRUE(tmux.ShowsExactly(before));
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 9 ()\n");
}

// A close key that is a character closes the window, but is text in its
// prompts.
TEST(HelpWindowTmuxTest, ACharacterThatClosesTheWindowIsTextInAPrompt) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("9 close=104");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  const std::string before = tmux.Screen(true);
  tmux.Keys({"h"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  tmux.Keys({"g"});
  tmux.Keys({"-l", "h"});
  ASSERT_TRUE(tmux.Shows("Aller au topic (numéro ou nom): h"));
  tmux.Keys({"Escape"});
  ASSERT_TRUE(tmux.Shows("Échap Fermer"));
  tmux.Keys({"h"});
  EXPECT_TRUE(tmux.ShowsExactly(before));
}

// A help that follows its file: a new file put in its place shows in the
// open window at the same topic, and the help holds it from then on.
TEST(HelpWindowTmuxTest, AWindowThatFollowsTheFileShowsTheNewOne) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("9 follow");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  std::string source = glosaview::testing_support::ExampleSource();
  source.replace(source.find("Keys that work everywhere"), 25, "Keys that work in every window");
  probe.Folder.Write(".tinyed.hlp.new",
                     glosaview::testing_support::CompileWithGlosa(source, "tinyed").HelpFile);
  std::filesystem::rename(probe.Folder.At(".tinyed.hlp.new"), probe.Folder.At("tinyed.hlp"));
  ASSERT_TRUE(tmux.Shows("║ Keys that work in every window in the editor: "));
  EXPECT_TRUE(tmux.Shows("22 Fichier d'aide relu"));
  tmux.Keys({"F1"});
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 9 ()\n");
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Keys"), 1));
  EXPECT_TRUE(tmux.Shows("║ Keys that work in every window in the editor: "));
}

TEST(HelpWindowTmuxTest, AContextWithoutATopicOpensTheFirstAndSaysSo) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("99");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Contents"), 1));
  EXPECT_TRUE(tmux.Shows("22 Le contexte 99 n'a pas de topic: voici le premier", 22));
  tmux.Keys({"F1"});
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 1 ()\n");
}

struct Speaking {
  const char* Name;
  const char* Options;
  const char* FirstTopicInstead;
  const char* Reference;
  const char* Keys;
  friend void PrintTo(const Speaking& speaking, std::ostream* out) { *out << speaking.Name; }
};

class HelpWindowLanguageTest : public testing::TestWithParam<Speaking> {};

// The window speaks the language the help was opened in, or its own.
TEST_P(HelpWindowLanguageTest, IsThatOfTheHelpOrOfTheWindow) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Speaking& speaking = GetParam();
  const Probe probe(std::string("99 ") + speaking.Options);
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Contents"), 1));
  EXPECT_TRUE(tmux.Shows(std::string("22 ") + speaking.FirstTopicInstead, 22));
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows(speaking.Reference));
  tmux.Keys({"Down"});
  ASSERT_TRUE(tmux.Shows(std::string("22 ") + speaking.Keys, 22));
  tmux.Keys({"Escape"});
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 1 ()\n");
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, HelpWindowLanguageTest,
    testing::Values(
        Speaking{"FrenchByDefault", "", "Le contexte 99 n'a pas de topic: voici le premier",
                 "Référence vers Introduction (contexte 3)",
                 "Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher        Échap Fermer"},
        Speaking{"OpenedInEnglish", "opened=en", "Context 99 has no topic: here is the first one",
                 "Reference to Introduction (context 3)",
                 "Tab Reference  Enter Follow  Alt-← Back  / Search  i Index       Esc Close"},
        Speaking{"AnEnglishWindow", "window=en", "Context 99 has no topic: here is the first one",
                 "Reference to Introduction (context 3)",
                 "Tab Reference  Enter Follow  Alt-← Back  / Search  i Index       Esc Close"},
        Speaking{"AFrenchWindowOfAnEnglishHelp", "opened=en window=fr",
                 "Le contexte 99 n'a pas de topic: voici le premier",
                 "Référence vers Introduction (contexte 3)",
                 "Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher        Échap Fermer"}),
    [](const testing::TestParamInfo<Speaking>& test) { return std::string(test.param.Name); });

// A click chooses a reference and a second one follows it, where the
// window shows them; a resize reflows the window, and the program hears of
// it once the window has closed.
TEST(HelpWindowTmuxTest, TheMouseAndResizingWorkInTheWindow) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("1");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("ready", 23));
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(TitleRow("Contents"), 1));
  // "Introduction" at column 6, row 4: the mouse as tmux reports it.
  const std::string click = "\x1b[M \x27%\x1b[M#\x27%";
  tmux.Keys({"-l", click});
  ASSERT_TRUE(tmux.Shows("Référence vers Introduction (contexte 3)"));
  tmux.Keys({"-l", click});
  ASSERT_TRUE(tmux.Shows(TitleRow("Introduction"), 1));

  tmux.Resize(60, 16);
  ASSERT_TRUE(tmux.Shows("  ╔════════════════════ Introduction ════════════════════╗", 1));
  EXPECT_TRUE(tmux.Shows("03║ KB, in a window that fills the screen. The top line  ║", 3));
  tmux.Keys({"Escape"});
  EXPECT_TRUE(tmux.Shows("ready", 15));
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 3 ()\n");
}

TEST(HelpWindowTmuxTest, WithoutCursesTheHelpTakesTheWholeTerminal) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("9 nocurses", "echo shell text");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows(
      " Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher  i Index      q Quitter", 23));
  EXPECT_TRUE(tmux.Shows(
      "╔════════════════════════════════════ Keys ════════════════════════════════════╗", 0));
  tmux.Keys({"q"});
  EXPECT_EQ(probe.Awaited("exit-code"), "0\n");
  EXPECT_EQ(probe.Awaited("probe.log"), "help returned 9 ()\n");
  EXPECT_TRUE(tmux.Shows("shell text", 0));
}

TEST(HelpWindowTmuxTest, ASignalClosesTheWholeTerminalWindowAndThenReachesTheProgram) {
  if (!HaveTmux()) GTEST_SKIP() << "tmux is not installed";
  const Probe probe("9 nocurses", "echo shell text");
  const auto& tmux = probe.Tmux;
  ASSERT_TRUE(tmux.Shows("q Quitter"));
  kill(std::stoi(probe.Awaited("probe.pid")), SIGTERM);
  EXPECT_EQ(probe.Awaited("exit-code"), "143\n");
  EXPECT_TRUE(tmux.Shows("shell text", 0));
  EXPECT_FALSE(probe.Folder.Has("probe.log"));
}

}  // namespace
}  // namespace glosahelp
