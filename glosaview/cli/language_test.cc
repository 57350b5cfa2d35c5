// Every front end speaks French unless --lang=en asks for English, refusals
// of the command line included.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosaview/cli/run.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/text_language.h"

namespace glosaview {
namespace {

using testing_support::AddCompiled;
using testing_support::CompileWithGlosa;

// What one run left on each of its two streams, kept apart so that a message sent to the wrong
// stream fails the comparison even when its words are right.
struct Said {
  std::string Out;
  std::string Err;
};

// One command line with the output expected in each language. There is a single exit code because
// the language may change the words of a run but not its result. Arguments leaves out the request
// for English, which the test adds itself for the second run.
struct LanguageCase {
  const char* Name;
  std::vector<std::string> Arguments;
  int ExitCode;
  Said French;
  Said English;
  // GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
  // failing case would be shown as the bytes of the struct.
  friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.Name; }
};

class LanguageTest : public testing::TestWithParam<LanguageCase> {
 protected:
  // GoogleTest builds a new fixture for each case, so each starts from these same files in memory
  // and sees nothing of what another case did.
  LanguageTest() {
    // B is never defined, so the reference in A is a finding; nothing refers to C, so C earns a
    // note. The topics get contexts 3 and 4, the numbers in the expected texts.
    AddCompiled(Host, CompileWithGlosa(".topic A\r\nSee {B}.\r\n\r\n.topic C\r\n  x\r\n"), "DEMO",
                true);
    // With no references there is no finding, but C still cannot be reached from A: this file
    // gives one note, and --check ends with 0.
    AddCompiled(Host, CompileWithGlosa(".topic A\r\n.topic C\r\n"), "NOTES", true);
    // Four bytes, short of the 12-byte header, so that reading stops at byte 0 with an error that
    // has numbers in it.
    Host.AddFile("BAD.HLP", "ZKQW");
    AddCompiled(Host, CompileWithGlosa(".topic A\r\n"), "ODD", false);
    // Begins with "program" where a unit's heading is expected. That costs a warning and not the
    // run: the names are given up, contexts go by number, and --check still ends with 0.
    Host.AddFile("ODD.PAS", "program odd;\r\n");
    // An empty source gives a unit without constants, for the count of 0. Passed with --names for
    // ODD.HLP, it is read instead of ODD.PAS, so the warning about that unit does not appear in
    // the expected output.
    Host.AddFile("EMPTY.PAS", CompileWithGlosa("").Unit);
    std::string blank = Host.FileContents("DEMO.HLP");
    // Byte 23 is the B in the text of the reference. Turned into a blank, it cannot be written
    // between braces, so --source counts one problem and ends with 1. The offset hangs on the
    // source compiled for DEMO above: one more letter before {B} would move it, and this would
    // spoil another byte.
    blank[23] = ' ';
    // No unit is stored beside this copy, so its topics have no names and the source calls them
    // Context3 and Context4.
    Host.AddFile("BLANK.HLP", blank);
  }
  // RunViewer chooses the language and leaves it chosen, and the last run of each case is in
  // English. Without this, a later test in the same process that calls a mode directly would get
  // English texts.
  ~LanguageTest() override { ChooseTextLanguage(TextLanguage::French); }

  // Runs the whole viewer, its command line included, on new streams, so that the two runs of a
  // case do not mix. A wrong exit code does not stop the test: the output is still returned and
  // compared, which shows the message behind the code.
  Said Run(const std::vector<std::string>& arguments, int exitCode) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunViewer(Host, arguments, out, err), exitCode);
    return {out.str(), err.str()};
  }

  glosa::MemoryHost Host;
};

TEST_P(LanguageTest, FrenchByDefaultEnglishOnRequest) {
  const LanguageCase& c = GetParam();
  const Said french = Run(c.Arguments, c.ExitCode);
  EXPECT_EQ(french.Out, c.French.Out);
  EXPECT_EQ(french.Err, c.French.Err);
  // The request goes first so that it is already there when a later argument is refused.
  // UnknownLanguage, for example, becomes --lang=en --lang de --version, and its refusal is
  // expected in English.
  std::vector<std::string> english{"--lang=en"};
  english.insert(english.end(), c.Arguments.begin(), c.Arguments.end());
  const Said inEnglish = Run(english, c.ExitCode);
  EXPECT_EQ(inEnglish.Out, c.English.Out);
  EXPECT_EQ(inEnglish.Err, c.English.Err);
}

// Shared by the cases with and without --notes: notes come after the findings and must leave them
// unchanged.
const std::string Unresolved =
    "DEMO.HLP: topic A (contexte 3): la référence 1 «B» ne mène nulle "
    "part: son nom n'a jamais été défini\n";
const std::string UnresolvedInEnglish =
    "DEMO.HLP: topic A (context 3): reference 1 «B» leads nowhere: its name was never defined\n";

// The sizes in the dumps follow from the sources in the fixture. NOTES.HLP has a 12-byte header,
// two empty topics of 6 bytes at 12 and 18, then the index at 24, whose 10 entries bring it to 44
// bytes: 68 in all, 60 after the first 8. ODD.HLP has one topic less, so its index is at 18 and it
// ends at 62. A change to those sources has to be carried into both languages here.
INSTANTIATE_TEST_SUITE_P(
    FrontEnds, LanguageTest,
    testing::Values(
        LanguageCase{"CheckFindings",
                     {"--check", "DEMO.HLP"},
                     1,
                     {Unresolved, ""},
                     {UnresolvedInEnglish, ""}},
        LanguageCase{"CheckFindingsThenNotes",
                     {"--check", "--notes", "DEMO.HLP"},
                     1,
                     {Unresolved + "DEMO.HLP: topic C (contexte 4): remarque: on n'y arrive pas en "
                                   "suivant les références depuis le premier topic, seulement "
                                   "par son contexte\n",
                      ""},
                     {UnresolvedInEnglish +
                          "DEMO.HLP: topic C (context 4): note: following the references from "
                          "the first topic does not reach it, only its context does\n",
                      ""}},
        // Notes fail no check.
        LanguageCase{"NotesAlone", {"--check", "NOTES.HLP"}, 0, {"", ""}, {"", ""}},
        LanguageCase{"NotesShown",
                     {"--check", "--notes", "NOTES.HLP"},
                     0,
                     {"NOTES.HLP: topic C (contexte 4): remarque: on n'y arrive pas en suivant "
                      "les références depuis le premier topic, seulement par son contexte\n",
                      ""},
                     {"NOTES.HLP: topic C (context 4): note: following the references from the "
                      "first topic does not reach it, only its context does\n",
                      ""}},
        LanguageCase{"MissingFile",
                     {"--dump", "NONE.HLP"},
                     1,
                     {"", "Erreur: NONE.HLP: fichier introuvable\n"},
                     {"", "Error: NONE.HLP: file not found\n"}},
        LanguageCase{"DamagedFile",
                     {"--json", "BAD.HLP"},
                     1,
                     {"",
                      "Erreur: BAD.HLP, octet 0: fichier de 4 octets, trop court pour l'en-tête "
                      "de 12 octets d'un fichier d'aide\n"},
                     {"",
                      "Error: BAD.HLP, byte 0: file of 4 bytes, too short for the 12-byte header "
                      "of a help file\n"}},
        LanguageCase{"UnitOfAnotherLayout",
                     {"--check", "ODD.HLP"},
                     0,
                     {"",
                      "Attention: ODD.PAS: ligne 1: pas une unité écrite par GLOSA («unit NOM;» "
                      "attendu); les contextes sont montrés par leur numéro\n"},
                     {"",
                      "Warning: ODD.PAS: line 1: not a unit written by GLOSA («unit NAME;» "
                      "expected); contexts are shown by their numbers\n"}},
        LanguageCase{
            "SourceThatCannotTellAll",
            {"--source", "BLANK.HLP"},
            1,
            {".topic Context3\r\nSee { :Unresolved}.\r\n\r\n.topic Context4\r\n  x\r\n",
             "BLANK.HLP: topic à l'octet 12 (contexte 3): la référence 1 « » contient une espace: "
             "son texte ne s'écrit pas entre accolades\n"
             "Erreur: BLANK.HLP: 1 point qu'aucune source ne redonne; la source écrite "
             "est la plus proche\n"},
            {".topic Context3\r\nSee { :Unresolved}.\r\n\r\n.topic Context4\r\n  x\r\n",
             "BLANK.HLP: topic at byte 12 (context 3): reference 1 « » holds a blank: its text "
             "cannot be written between braces\n"
             "Error: BLANK.HLP: 1 point that no source gives back; the source written "
             "is the closest\n"}},
        LanguageCase{"DumpOfAFile",
                     {"--dump", "NOTES.HLP"},
                     0,
                     {"fichier NOTES.HLP, 68 octets\n"
                      "en-tête: signature ZKQW, 60 octets après la taille, index à l'octet 24\n"
                      "noms: NOTES.PAS, unité DEMO, 2 constantes\n"
                      "\n"
                      "topic 1, octet 12, contexte 3 (A)\n"
                      "\n"
                      "topic 2, octet 18, contexte 4 (C)\n"
                      "\n"
                      "index, octet 24, 10 entrées\n"
                      "  contexte 0: aucun topic\n  contexte 1: aucun topic\n"
                      "  contexte 2: aucun topic\n  contexte 3 (A): topic 1, octet 12\n"
                      "  contexte 4 (C): topic 2, octet 18\n  contexte 5: aucun topic\n"
                      "  contexte 6: aucun topic\n  contexte 7: aucun topic\n"
                      "  contexte 8: aucun topic\n  contexte 9: aucun topic\n",
                      ""},
                     {"file NOTES.HLP, 68 bytes\n"
                      "header: signature ZKQW, 60 bytes after the size, index at byte 24\n"
                      "names: NOTES.PAS, unit DEMO, 2 constants\n"
                      "\n"
                      "topic 1, byte 12, context 3 (A)\n"
                      "\n"
                      "topic 2, byte 18, context 4 (C)\n"
                      "\n"
                      "index, byte 24, 10 entries\n"
                      "  context 0: no topic\n  context 1: no topic\n"
                      "  context 2: no topic\n  context 3 (A): topic 1, byte 12\n"
                      "  context 4 (C): topic 2, byte 18\n  context 5: no topic\n"
                      "  context 6: no topic\n  context 7: no topic\n"
                      "  context 8: no topic\n  context 9: no topic\n",
                      ""}},
        // French counts 0 in the singular, English in the plural.
        LanguageCase{"DumpOfNoConstant",
                     {"--dump", "--names", "EMPTY.PAS", "ODD.HLP"},
                     0,
                     {"fichier ODD.HLP, 62 octets\n"
                      "en-tête: signature ZKQW, 54 octets après la taille, index à l'octet 18\n"
                      "noms: EMPTY.PAS, unité DEMO, 0 constante\n"
                      "\n"
                      "topic 1, octet 12, contexte 3\n"
                      "\n"
                      "index, octet 18, 10 entrées\n"
                      "  contexte 0: aucun topic\n  contexte 1: aucun topic\n"
                      "  contexte 2: aucun topic\n  contexte 3: topic 1, octet 12\n"
                      "  contexte 4: aucun topic\n  contexte 5: aucun topic\n"
                      "  contexte 6: aucun topic\n  contexte 7: aucun topic\n"
                      "  contexte 8: aucun topic\n  contexte 9: aucun topic\n",
                      ""},
                     {"file ODD.HLP, 62 bytes\n"
                      "header: signature ZKQW, 54 bytes after the size, index at byte 18\n"
                      "names: EMPTY.PAS, unit DEMO, 0 constants\n"
                      "\n"
                      "topic 1, byte 12, context 3\n"
                      "\n"
                      "index, byte 18, 10 entries\n"
                      "  context 0: no topic\n  context 1: no topic\n"
                      "  context 2: no topic\n  context 3: topic 1, byte 12\n"
                      "  context 4: no topic\n  context 5: no topic\n"
                      "  context 6: no topic\n  context 7: no topic\n"
                      "  context 8: no topic\n  context 9: no topic\n",
                      ""}},
        LanguageCase{"BrowsingFromATopicTheFileLacks",
                     {"DEMO.HLP", "Nope"},
                     1,
                     {"", "Erreur: DEMO.HLP: aucun topic n'a le numéro ou le nom «Nope»\n"},
                     {"", "Error: DEMO.HLP: no topic has the number or the name «Nope»\n"}},
        LanguageCase{"Version",
                     {"--version"},
                     0,
                     {"Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n", ""},
                     {"Help Viewer Version 1.0  GLOSA for Linux\n", ""}},
        LanguageCase{"UnknownOption",
                     {"--dumb", "x.hlp"},
                     2,
                     {"", "Erreur: option inconnue --dumb (glosaview --help montre l'usage)\n"},
                     {"", "Error: unknown option --dumb (glosaview --help shows the usage)\n"}},
        LanguageCase{
            "NotesWithoutCheck",
            {"--dump", "--notes", "x.hlp"},
            2,
            {"", "Erreur: --notes ne sert qu'à --check (glosaview --help montre l'usage)\n"},
            {"", "Error: --notes is for --check only (glosaview --help shows the usage)\n"}},
        // Refused in the language asked for before it.
        LanguageCase{
            "UnknownLanguage",
            {"--lang", "de", "--version"},
            2,
            {"", "Erreur: langue «de»: fr ou en attendu (glosaview --help montre l'usage)\n"},
            {"",
             "Error: language «de»: fr or en expected (glosaview --help shows the "
             "usage)\n"}}));

// The host stays empty because --version reads no file, whatever names the command line gives. The
// title alone tells which language was chosen.
TEST(LanguageChoiceTest, TheLastLanguageAskedForCountsAndAValueIsNoLanguage) {
  glosa::MemoryHost host;
  std::ostringstream out;
  std::ostringstream err;
  RunViewer(host, {"--lang=en", "--lang", "fr", "--version"}, out, err);
  EXPECT_EQ(out.str(), "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n");
  // Empties the stream; otherwise the second comparison would see the titles of both runs.
  out.str("");
  // "--lang=en" is the unit's name here, and after "--" a file's.
  RunViewer(host, {"--names=--lang=en", "--version", "--", "--lang=en"}, out, err);
  // Each run chooses its language anew from its own arguments, so this does not lean on the French
  // of the run before. Had either "--lang=en" been taken as an option, the title would be in
  // English.
  EXPECT_EQ(out.str(), "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n");
  // There is no fixture here whose destructor would put French back, so the test does it itself.
  ChooseTextLanguage(TextLanguage::French);
}

}  // namespace
}  // namespace glosaview
