// What a source loses in silence, or what a Pascal compiler would refuse in
// its unit, is told as the compiler reads it, and changes no output.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

struct WarningCase {
  const char* Name;
  // The source's name on the command line, and the file it reads.
  std::string Argument;
  std::string SourceFile;
  std::string Source;
  int ExitCode;
  // What the run shows after its banner, in code page 850.
  std::string Reports;
  // A source that compiles to the same bytes without a word; none where
  // every source of those bytes is warned of.
  std::string SameOutputs;
  friend void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.Name; }
};

const std::string Warned = "Attention: T.TXT(";
const std::string Ignored =
    "): Suite de l'en-t\x88te ignor\x82"
    "e: \"";
const std::string NoIdentifier = "): la constante hc";
const std::string IsNoIdentifier = " n'est pas un identificateur Pascal\r\n";
const std::string BeforeFirstHeader =
    "): Texte avant le premier en-t\x88te .topic: aucun nom n'y m\x8Ane\r\n";

class SourceWarningsTest : public testing::TestWithParam<WarningCase> {
 protected:
  static int Compile(MemoryHost& host, const std::string& argument) {
    return RunGlosa(host, {"--no-wait", argument});
  }
};

TEST_P(SourceWarningsTest, ReportsAtTheLineAndLeavesTheOutputsAsTheyWere) {
  const WarningCase& c = GetParam();
  MemoryHost host;
  host.AddFile(c.SourceFile, c.Source);
  EXPECT_EQ(Compile(host, c.Argument), c.ExitCode);
  EXPECT_EQ(host.Output(), demo::Banner + c.Reports);
  if (c.SameOutputs.empty()) return;
  MemoryHost silent;
  silent.AddFile(c.SourceFile, c.SameOutputs);
  ASSERT_EQ(Compile(silent, c.Argument), 0);
  EXPECT_EQ(silent.Output(), demo::Banner);
  EXPECT_EQ(silent.FileNames(), host.FileNames());
  for (const std::string& file : host.FileNames()) {
    if (file == c.SourceFile) continue;
    EXPECT_EQ(silent.FileContents(file), host.FileContents(file)) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceWarningsTest,
    testing::Values(
        WarningCase{"RestOfAHeader", "T", "T.TXT", ".topic A B, C\r\nx\r\n", 0,
                    Warned + "1" + Ignored + "B, C\"\r\n", ".topic A\r\nx\r\n"},
        WarningCase{"NameOfTwoWords", "T", "T.TXT", ".topic File Menu  \r\nx\r\n", 0,
                    Warned + "1" + Ignored + "Menu\"\r\n", ".topic File\r\nx\r\n"},
        WarningCase{"BlanksAfterTheNamesAreNoRest", "T", "T.TXT", ".topic A , B  \b\r\nx\r\n", 0,
                    "", ""},
        // Each name in the order of the header, then what it drops.
        WarningCase{"AccentedNames", "T", "T.TXT", ".topic \x90t\x82, Aper\x87u\r\nx\r\n", 0,
                    Warned + "1): Nom \"\x90\" (U+00C9" + NoIdentifier + "\x90" + IsNoIdentifier +
                        Warned + "1" + Ignored + "t\x82, Aper\x87u\"\r\n",
                    ""},
        WarningCase{"SignsAsNames", "T", "T.TXT", ".topic A, $, B\r\n.topic C,,D\r\n", 0,
                    Warned + "1): Nom \"$\" (U+0024" + NoIdentifier + "$" + IsNoIdentifier +
                        Warned + "2): Nom \",\" (U+002C" + NoIdentifier + "," + IsNoIdentifier +
                        Warned + "2" + Ignored + "D\"\r\n",
                    ""},
        WarningCase{"TabAsAName", "T", "T.TXT", ".topic\tA\r\n", 0,
                    Warned + "1): Nom \"\t\" (U+0009" + NoIdentifier + "\t" + IsNoIdentifier +
                        Warned + "1" + Ignored + "A\"\r\n",
                    ""},
        WarningCase{"NamesThatBeginWithDigits", "T", "T.TXT", ".topic 12, 2abc, _\r\n", 0, "", ""},
        // Before the other reports of the topic.
        WarningCase{"RestBeforeASharedNumber", "T", "T.TXT",
                    ".topic A=5\r\nx\r\n.topic B=5 C\r\ny\r\n", 0,
                    Warned + "3" + Ignored + "C\"\r\n" + Warned +
                        "3): Num\x82ro de contexte 5 de \"B\" d\x82j\x85 donn\x82 \x85 \"A\"\r\n",
                    ""},
        WarningCase{"TextBeforeTheFirstHeader", "T", "T.TXT",
                    "\r\n\r\nBonjour\r\nle monde\r\n\r\n.topic A\r\nx\r\n", 0,
                    Warned + "3" + BeforeFirstHeader,
                    "\r\n\r\n\x1A\r\nle monde\r\n\r\n.topic A\r\nx\r\n"},
        WarningCase{"ALineOfBlanksBeforeTheFirstHeader", "T", "T.TXT", "  \r\n.topic A\r\n", 0,
                    Warned + "1" + BeforeFirstHeader, "\x1A\r\n.topic A\r\n"},
        // Byte 26 begins a topic without a name on purpose.
        WarningCase{"TopicWithoutAName", "T", "T.TXT", ".topic A\r\nx\r\n\x1A\r\ny\r\n", 0, "", ""},
        WarningCase{"EmptySource", "T", "T.TXT", "", 0, "", ""},
        WarningCase{"UnitNameOfTwoWords", "my docs/mon aide", "my docs/mon aide.txt",
                    ".topic A B\r\n", 0,
                    "Attention: my docs/mon aide.txt Unit\x82 my docs/mon aide.pas: son nom \"mon "
                    "aide\"" +
                        IsNoIdentifier + "Attention: my docs/mon aide.txt(1" + Ignored + "B\"\r\n",
                    ""},
        WarningCase{"UnitNamedByAReservedWord", "begin", "begin.txt", ".topic A\r\n", 0,
                    "Attention: begin.txt Unit\x82 begin.pas: son nom \"begin\"" + IsNoIdentifier,
                    ""},
        WarningCase{"UnitNameOfDottedIdentifiers", "my.help.txt", "my.help.txt", ".topic A\r\n", 0,
                    "", ""},
        // Its column counts the characters before it as the code page has them.
        WarningCase{"CharacterOutsideTheCodePage", "T", "T.TXT",
                    ".topic A\r\n\xC3\xA9t\xC3\xA9 \xE2\x82\xAC\r\n", 1,
                    "Erreur: T.TXT(2): Caract\x8Are \xAE ? \xAF (U+20AC), colonne 5, absent de la "
                    "page de code 850.\r\n",
                    ""},
        WarningCase{"CharacterBeyondTheBasicPlane", "T", "T.TXT",
                    ".topic A\r\n\xF0\x9F\x98\x80\r\n", 1,
                    "Erreur: T.TXT(2): Caract\x8Are \xAE ? \xAF (U+1F600), colonne 1, absent de "
                    "la page de code 850.\r\n",
                    ""}));

}  // namespace
}  // namespace glosa
