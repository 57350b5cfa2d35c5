// The built program on a pseudo-terminal: the control characters of file
// names, arguments and reference names show as symbols, and none reaches
// the terminal to act there (retitle the window, ring, clear the screen);
// through a pipe its bytes are its own, as they always were.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/child_process.h"
#include "testing/temporary_directory.h"
#include "testing/terminal_child.h"

namespace glosa {
namespace {

using testing_support::TemporaryDirectory;

const std::string Hostile = "\x1B]0;PWNED\x07\x1B[2J";

struct HostileCase {
  std::vector<std::string> Arguments;
  // As a pipe gets it: the program's own bytes.
  std::string Raw;
  // As a UTF-8 terminal shows it.
  std::string Shown;
};

class ControlCharactersTest : public testing::Test {
 protected:
  ControlCharactersTest() { Directory.Write("REF.TXT", ".topic A\r\nSee {" + Hostile + "}.\r\n"); }

  std::string OnTerminal(const std::vector<std::string>& arguments,
                         const std::string& locale) const {
    std::vector<std::string> line{GLOSA_BINARY, "--no-wait"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    testing_support::TerminalChild child(testing_support::ProgramIn(Directory.Path(), line),
                                         {"LC_ALL=" + locale});
    EXPECT_TRUE(child.Wait().ExitCode.has_value());
    return child.Output();
  }

  TemporaryDirectory Directory;
};

const HostileCase Cases[] = {
    {{"REF"},
     "Attention: REF.TXT(2): R\x82"
     "f\x82rence aval non r\x82solue \"" +
         Hostile + "\"",
     "Attention: REF.TXT(2): Référence aval non résolue \"←]0;PWNED•←[2J\""},
    {{Hostile},
     "Erreur: " + Hostile + ".TXT Fichier " + Hostile + ".TXT introuvable.",
     "Erreur: ←]0;PWNED•←[2J.TXT Fichier ←]0;PWNED•←[2J.TXT introuvable."},
    {{"--x" + Hostile},
     "Erreur: Option inconnue --x" + Hostile,
     "Erreur: Option inconnue --x←]0;PWNED•←[2J"},
    // The layout for editors writes UTF-8 on standard error.
    {{"--messages=gnu", "REF"},
     "REF.TXT:2:5: warning: Référence aval non résolue \"" + Hostile + "\"",
     "REF.TXT:2:5: warning: Référence aval non résolue \"␛]0;PWNED␇␛[2J\""},
};

TEST_F(ControlCharactersTest, OnATerminalNoneReachesItAndEachShowsAsASymbol) {
  for (const HostileCase& c : Cases) {
    const std::string shown = OnTerminal(c.Arguments, "C.UTF-8");
    EXPECT_NE(shown.find(c.Shown), std::string::npos) << shown;
    EXPECT_EQ(shown.find_first_of("\x1B\x07"), std::string::npos) << shown;
    // A terminal that is not UTF-8 is given ASCII alone.
    const std::string ascii = OnTerminal(c.Arguments, "C");
    EXPECT_EQ(ascii.find_first_of("\x1B\x07"), std::string::npos) << ascii;
    for (char byte : ascii) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << ascii;
  }
}

TEST_F(ControlCharactersTest, ThroughAPipeTheProgramsBytesStayItsOwn) {
  for (const HostileCase& c : Cases) {
    std::vector<std::string> line{GLOSA_BINARY, "--no-wait"};
    line.insert(line.end(), c.Arguments.begin(), c.Arguments.end());
    const testing_support::ChildEnd end = testing_support::RunProgram(
        line,
        testing_support::ChildOptions().In(Directory.Path()).WithEnvironment({"LC_ALL=C.UTF-8"}));
    EXPECT_NE(end.Output.find(c.Raw), std::string::npos) << end.Output;
  }
}

}  // namespace
}  // namespace glosa
