// What reaches a terminal from file names, arguments and texts: in the
// built program on a pseudo-terminal, every control character is shown as
// a symbol and none acts; through a pipe the bytes go as written.

#include "glosaview/cli/terminal_output.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"
#include "testing/terminal_child.h"

namespace glosaview {
namespace {

using ::testing_support::TemporaryDirectory;
using ::testing_support::TerminalChild;

TEST(TerminalOutputTest, AStreamOnATerminalShowsWhatItWritesAndElsewhereWritesItAsItIs) {
  for (bool terminal : {true, false}) {
    std::ostringstream target;
    {
      const TerminalOutput shown(target, terminal, true);
      target << "a\x1B[2J\xC3";
      target << "\xA9\n" << std::flush;
      target << "\xE2\x82";
    }
    target << "!";
    EXPECT_EQ(target.str(), terminal ? "a␛[2Jé\n��!" : "a\x1B[2J\xC3\xA9\n\xE2\x82!");
  }
}

// A name that retitles the window, rings and clears the screen.
const std::string Hostile = "\x1B]0;PWNED\x07\x1B[2J";
const std::string HostileShown = "␛]0;PWNED␇␛[2J";

class HostileNamesTest : public testing::Test {
 protected:
  HostileNamesTest() {
    const CompiledHelpFile compiled =
        testing_support::CompileWithGlosa(".topic A\r\nSee {B}.\r\n", "DEMO");
    Directory.Write(Hostile + ".hlp", compiled.HelpFile);
  }
  using CompiledHelpFile = testing_support::CompiledHelp;

  // The runs of the program, each one what a terminal showed of it.
  std::vector<std::vector<std::string>> Runs() const {
    const std::string file = Hostile + ".hlp";
    return {{"--dump", file}, {"--check", file}, {"--json", "none" + Hostile}, {"--x" + Hostile}};
  }

  std::string OnTerminal(const std::vector<std::string>& arguments,
                         const std::string& locale) const {
    std::vector<std::string> line{GLOSAVIEW_PROGRAM};
    line.insert(line.end(), arguments.begin(), arguments.end());
    TerminalChild child(::testing_support::ProgramIn(Directory.Path(), line), {"LC_ALL=" + locale});
    EXPECT_TRUE(child.Wait().ExitCode.has_value());
    return child.Output();
  }

  TemporaryDirectory Directory;
};

TEST_F(HostileNamesTest, OnATerminalNoControlCharacterReachesIt) {
  const std::string shownFile = HostileShown + ".hlp";
  const std::string expected[] = {
      "fichier " + shownFile + ", ",
      shownFile + ": topic à l'octet 12 (contexte 3): la référence 1 «B» ne mène nulle part",
      "Erreur: none" + HostileShown + ": fichier introuvable",
      "Erreur: option inconnue --x" + HostileShown + " (glosaview --help montre l'usage)",
  };
  const std::vector<std::vector<std::string>> runs = Runs();
  for (std::size_t run = 0; run < runs.size(); ++run) {
    const std::string shown = OnTerminal(runs[run], "C.UTF-8");
    EXPECT_NE(shown.find(expected[run]), std::string::npos) << shown;
    EXPECT_EQ(shown.find_first_of("\x1B\x07"), std::string::npos) << shown;
    // Where the terminal is not UTF-8, ASCII alone.
    const std::string ascii = OnTerminal(runs[run], "C");
    EXPECT_EQ(ascii.find_first_of("\x1B\x07"), std::string::npos) << ascii;
    for (char byte : ascii) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << ascii;
  }
}

TEST_F(HostileNamesTest, ThroughAPipeTheBytesGoAsWritten) {
  for (const std::vector<std::string>& arguments : Runs()) {
    std::vector<std::string> line{GLOSAVIEW_PROGRAM};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const ::testing_support::ChildEnd end = ::testing_support::RunProgram(
        line,
        ::testing_support::ChildOptions().In(Directory.Path()).WithEnvironment({"LC_ALL=C.UTF-8"}));
    EXPECT_NE(end.Output.find(Hostile), std::string::npos) << end.Output;
  }
}

}  // namespace
}  // namespace glosaview
