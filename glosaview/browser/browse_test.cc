/*
 * Checks how a start topic is picked, and how the browser refuses, draws, follows references and
 * leaves, through StartTopic, Browse and ShowHelpWindow. Refusals that need no screen run in the
 * test's own process and are read from err or from the exception. What needs a terminal runs in a
 * TerminalChild: the test waits for text on its output, types keys or sends a signal, then looks
 * at the exit code, the modes and the bytes written. The help files are compiled from source by
 * the tests themselves, so topic indexes follow from that source.
 */
#include "glosaview/browser/browse.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "glosaview/browser/help_window.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"
#include "testing/terminal_child.h"

namespace glosaview {
namespace {

using ::testing_support::TerminalChild;
using ::testing_support::TerminalChildEnd;

// Compiled and parsed once, on the first call, then shared by the tests as a constant. The names
// come from the unit, a second output of the compiler, and the look-ups by name below rest on that
// step.
const HelpFile& Example() {
  static const HelpFile file = [] {
    const auto compiled =
        testing_support::CompileWithGlosa(testing_support::ExampleSource(), "TINYED");
    HelpFile read = ParseHelpFile("TINYED.HLP", compiled.HelpFile);
    read.Names = ParseUnit("TINYED.PAS", compiled.Unit).Names;
    return read;
  }();
  return file;
}

TEST(BrowseTest, StartsAtTheTopicNamedByNumberOrName) {
  EXPECT_EQ(StartTopic(Example(), std::nullopt), 0u);
  // A number is a context number, not an index: context 9 belongs to the topic at index 6, which
  // the names shortcuts and Keys reach as well.
  EXPECT_EQ(StartTopic(Example(), "9"), 6u);
  EXPECT_EQ(StartTopic(Example(), "shortcuts"), 6u);
  EXPECT_EQ(StartTopic(Example(), "Keys"), 6u);
  EXPECT_EQ(StartTopic(Example(), "20"), std::nullopt);
  EXPECT_EQ(StartTopic(Example(), "Nowhere"), std::nullopt);
  // Context numbers have 16 bits. Cut to that size 99999999 would become 57599, so it has to be
  // refused, not shortened.
  EXPECT_EQ(StartTopic(Example(), "99999999"), std::nullopt);
  EXPECT_EQ(StartTopic(HelpFile{}, std::nullopt), std::nullopt);
}

// The shell gives UTF-8, the file's names are in code page 850.
TEST(BrowseTest, ANameTypedInUtf8FindsItsTopic) {
  // Byte 0x90 is É in code page 850, and C3 89 is the same letter in UTF-8. The lone byte is not
  // valid UTF-8, yet finds the topic as it stands. E2 82 AC is the euro sign, which that code page
  // lacks, so no name can match it.
  const auto compiled = testing_support::CompileWithGlosa(
      ".topic Start\r\nOne.\r\n\r\n.topic \x90\r\nTwo.\r\n", "ACCENTS");
  HelpFile file = ParseHelpFile("ACCENTS.HLP", compiled.HelpFile);
  file.Names = ParseUnit("ACCENTS.PAS", compiled.Unit).Names;
  EXPECT_EQ(StartTopic(file, "\xC3\x89"), 1u);
  EXPECT_EQ(StartTopic(file, "\x90"), 1u);
  EXPECT_EQ(StartTopic(file, "\xE2\x82\xAC"), std::nullopt);
}

TEST(BrowseTest, RefusesATopicThatIsNotThereBeforeTakingTheTerminal) {
  std::ostringstream err;
  EXPECT_EQ(Browse(Example(), "Nowhere", err), 1);
  EXPECT_EQ(err.str(), "Erreur: TINYED.HLP: aucun topic n'a le numéro ou le nom «Nowhere»\n");
  // Emptied so that the second message is compared alone.
  err.str("");
  HelpFile empty;
  empty.FileName = "EMPTY.HLP";
  EXPECT_EQ(Browse(empty, std::nullopt, err), 1);
  EXPECT_EQ(err.str(), "Erreur: EMPTY.HLP: le fichier n'a aucun topic\n");
}

// Run from a pipe, not a terminal: said, and nothing drawn.
TEST(BrowseTest, NeedsATerminal) {
  // With a terminal on both ends Browse would start for real and wait for keys.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) GTEST_SKIP() << "the test runs in a terminal";
  std::ostringstream err;
  EXPECT_EQ(Browse(Example(), std::nullopt, err), 1);
  EXPECT_EQ(err.str(),
            "Erreur: TINYED.HLP: pas de terminal: le navigateur en a besoin sur l'entrée et la "
            "sortie\n");
}

// The window speaks its settings' language, whatever the thread's, and
// leaves the thread's as it was.
TEST(BrowseTest, TheWindowSpeaksTheLanguageOfItsSettings) {
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) GTEST_SKIP() << "the test runs in a terminal";
  WindowSettings settings;
  settings.Language = TextLanguage::English;
  try {
    ShowHelpWindow(Example(), 0, settings, {});
    ADD_FAILURE() << "shown without a terminal";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no terminal: the browser needs one on its input and output");
  }
  EXPECT_EQ(ChosenTextLanguage(), TextLanguage::French);
}

const std::vector<std::string> Utf8Terminal = {"TERM=xterm", "LC_ALL=C.UTF-8"};

// A terminal that cannot place the cursor, or that TERM does not describe,
// is told so on it, and nothing else is written there.
TEST(BrowseTest, RefusesATerminalItCannotDrawOn) {
  // Browse ends its message with a bare \n; the \r comes from the terminal's own output
  // processing. Comparing the whole output, not a part, is what proves that no escape sequence was
  // sent.
  const std::pair<std::string, std::string> cases[] = {
      {"TERM=dumb",
       "Erreur: TINYED.HLP: le terminal «dumb» ne sait pas placer le curseur: le navigateur ne "
       "peut pas y dessiner\r\n"},
      {"TERM=nosuchterminal", "Erreur: TINYED.HLP: terminal inconnu: TERM ne le décrit pas\r\n"},
  };
  for (const auto& [term, said] : cases) {
    TerminalChild child(
        [] {
          std::ostringstream err;
          const int code = Browse(Example(), std::nullopt, err);
          std::cout << err.str() << std::flush;
          return code;
        },
        {term, "LC_ALL=C.UTF-8"});
    EXPECT_EQ(child.Wait().ExitCode, 1) << term;
    EXPECT_EQ(child.Output(), said) << term;
  }
}

int BrowseExample() {
  std::ostringstream err;
  return Browse(Example(), std::nullopt, err);
}

// One way to end the browser and the end it must lead to.
struct WayOut {
  const char* Name;
  // Typed, or else sent as a signal.
  std::string Keys;
  // Zero means that Keys are typed; with another value Keys is not looked at.
  int Signal;
  // Exit code, then signal. SIGTERM is turned into exit code 255, so it gives {255, 0}; SIGSEGV
  // still kills the process, so there is no exit code and the signal is reported.
  TerminalChildEnd Expected;
  friend void PrintTo(const WayOut& way, std::ostream* out) { *out << way.Name; }
};

class BrowseWayOutTest : public testing::TestWithParam<WayOut> {};

// However the browser ends, the terminal is as it was: its modes back, the
// alternate screen left, the cursor shown.
TEST_P(BrowseWayOutTest, GivesTheTerminalBack) {
  const WayOut& way = GetParam();
  TerminalChild child(BrowseExample, Utf8Terminal);
  // Both the topic and the status line must be there first, or the end could come before the
  // terminal has been taken over, and the test would prove nothing.
  ASSERT_TRUE(child.AwaitOutput("Contents")) << child.Output();
  ASSERT_TRUE(child.AwaitOutput("Quitter")) << child.Output();
  if (way.Signal != 0) {
    child.Signal(way.Signal);
  } else {
    child.Type(way.Keys);
  }
  const TerminalChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, way.Expected.ExitCode);
  EXPECT_EQ(end.Signal, way.Expected.Signal);

  const termios before = child.ModesBefore();
  const termios after = child.Modes();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  const std::string& output = child.Output();
  // The last switch back from the alternate screen has to follow the last drawing of the topic, or
  // text would be left on the normal screen. The cursor must likewise be shown after that drawing,
  // not just at some earlier moment.
  const std::size_t left = output.rfind("\x1b[?1049l");
  ASSERT_NE(left, std::string::npos) << "the alternate screen is not left";
  EXPECT_GT(left, output.rfind("Contents"));
  EXPECT_NE(output.find("\x1b[?25h", output.rfind("Contents")), std::string::npos);
}

// Ctrl-C is typed as byte 3 but must end like a signal, with 255, where q and Escape give 0.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, BrowseWayOutTest,
    testing::Values(WayOut{"Q", "q", 0, {0, 0}}, WayOut{"Escape", "\x1b", 0, {0, 0}},
                    WayOut{"CtrlC", "\x03", 0, {255, 0}}, WayOut{"Sigterm", "", SIGTERM, {255, 0}},
                    WayOut{"Sighup", "", SIGHUP, {255, 0}},
                    WayOut{"Crash", "", SIGSEGV, {std::nullopt, SIGSEGV}},
                    WayOut{"Abort", "", SIGABRT, {std::nullopt, SIGABRT}}),
    [](const testing::TestParamInfo<WayOut>& test) { return std::string(test.param.Name); });

// A terminal that speaks xterm's mouse protocol: a double click (two
// presses and releases at once) on "Introduction" follows it.
TEST(BrowseTest, TheMouseFollowsAReference) {
  TerminalChild child(BrowseExample, Utf8Terminal);
  ASSERT_TRUE(child.AwaitOutput("Quitter")) << child.Output();
  // "Introduction" is already on the first page, so the new title is looked for only in what is
  // written after the click.
  const std::size_t before = child.Output().size();
  child.Type("\x1b[<0;5;4M\x1b[<0;5;4m\x1b[<0;5;4M\x1b[<0;5;4m");
  EXPECT_TRUE(child.AwaitOutput("edits one plain text file")) << child.Output().substr(before);
  EXPECT_NE(child.Output().find(" Introduction ", before), std::string::npos);
  child.Type("q");
  EXPECT_EQ(child.Wait().ExitCode, 0);
}

TEST(BrowseTest, DrawsTheCodePageAsUnicodeOrAsCloseAsTheTerminalAllows) {
  const HelpFile file = [] {
    // 0x82 is é and 0x90 is É. The literal is split after \x82 because the following e is a hex
    // digit and would be read as part of the escape.
    const auto compiled = testing_support::CompileWithGlosa(
        ".topic Start\r\nPress Entr\x82"
        "e, or {\x90"
        "t\x82:Start}.\r\n",
        "ACCENTS");
    return ParseHelpFile("ACCENTS.HLP", compiled.HelpFile);
  }();
  const auto browse = [&file] {
    std::ostringstream err;
    return Browse(file, std::nullopt, err);
  };
  {
    TerminalChild child(browse, Utf8Terminal);
    EXPECT_TRUE(child.AwaitOutput("Entrée")) << child.Output();
    EXPECT_TRUE(child.AwaitOutput("Été")) << child.Output();
    EXPECT_NE(child.Output().find("═"), std::string::npos);
    child.Type("q");
    EXPECT_EQ(child.Wait().ExitCode, 0);
  }
  TerminalChild child(browse, {"TERM=xterm", "LC_ALL=C"});
  EXPECT_TRUE(child.AwaitOutput("Entree")) << child.Output();
  EXPECT_TRUE(child.AwaitOutput("Ete")) << child.Output();
  child.Type("q");
  EXPECT_EQ(child.Wait().ExitCode, 0);
  // Holds for the frame too: its double lines must also have become ASCII.
  for (char byte : child.Output()) {
    ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << child.Output();
  }
}

}  // namespace
}  // namespace glosaview
