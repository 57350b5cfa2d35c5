// Whole runs on sources with mistakes, in each layout and each language:
// the exact reports, where each layout writes them, and the exit code.

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/diagnostics/messages.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

// One set of files and one command line, with the six texts they must yield: three layouts in two
// languages. The cases below fill it by position, and the texts are neighbours of one type, so two
// of them swapped would still compile and fail only when the test runs. Each pair goes French
// first, then English. The console's banner is not part of the texts: the test adds it.
struct LayoutCase {
  // The suite's name function hands this to GoogleTest as the last part of the test's name, so it
  // must be unique among the cases and hold only letters, digits and underscores. A space or a dot
  // would be rejected when the tests are registered.
  const char* Name;
  // Maps each path to its bytes before the run; AMissingSource leaves it empty. The sources come
  // in two encodings: ColumnsAfterTabsAndAccents is UTF-8, while the header in
  // WhatAHeaderDropsAndANameThatMakesNoIdentifier is in code page 850, with \x90 for É. Lines may
  // end in LF or CR LF.
  std::map<std::string, std::string> Files;
  // These follow the layout's options. A source named without an extension gets one in the case of
  // its name: the console reports src/PLUME as src/PLUME.TXT and accueil as accueil.txt. The other
  // layouts give the name found on the disk, src/plume.txt for the first, which an editor can open
  // where case matters.
  std::vector<std::string> Arguments;
  // Warnings alone leave it at 0, an error makes it 1. In WarningsMadeErrors the unresolved
  // reference is still reported as a warning, and it is the added --werror error that goes with
  // the 1.
  int ExitCode;
  // On the console after the banner, in code page 850 and CR LF.
  std::string ConsoleFrench;
  std::string ConsoleEnglish;
  // On standard error, in UTF-8.
  std::string GnuFrench;
  // Columns are display columns counted from 1. In the line that starts with Voilà, its five
  // letters take 1 to 5, the tab runs to 8, two accented letters and a space take 9 to 11, and the
  // first brace is at 12. {Nulle} ends at 18, a space and "et" take 19 to 21, the tab runs to 24,
  // and the second brace is at 25. A tab followed by 253 letters puts the last letter at 8 + 253 =
  // 261.
  std::string GnuEnglish;
  // On standard output, in UTF-8.
  std::string JsonFrench;
  // Columns count characters, a tab or an accented letter as one: the braces of the Voilà line are
  // at 10 and 21, and the last of a tab and 253 letters is at 254. A place the report cannot name
  // is null rather than left out; an unknown option has neither file, line nor column. The
  // expected texts are raw literals, so a backslash before a quote is JSON's own escape, and the
  // final line break needs an ordinary literal, since \n in a raw one would be two characters.
  std::string JsonEnglish;
  // GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
  // failure would show the bytes of the object instead of the case's name.
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.Name; }
};

// What one run leaves, copied out of the host, which is gone once RunIn returns. RunIn fills it by
// position, with two neighbouring strings of one type: standard output first, standard error
// second.
struct Outcome {
  int ExitCode;
  std::string Output;
  std::string Errors;
  std::vector<std::string> Files;
};

// Runs a case under one layout on a host of its own, so outputs written under an earlier layout
// are not there to be found or replaced. The arguments go in the order --no-wait, layout, case:
// for WarningsMadeErrors in English JSON, --no-wait --lang=en --messages=json --werror DEMO.
Outcome RunIn(const LayoutCase& c, const std::vector<std::string>& options) {
  MemoryHost host;
  for (const auto& [name, contents] : c.Files) host.AddFile(name, contents);
  // Without this option the console output would end in the prompt that waits for the user, and
  // the exact comparison would fail.
  std::vector<std::string> arguments{"--no-wait"};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
  const int exitCode = RunGlosa(host, arguments);
  return {exitCode, host.Output(), host.Errors(), host.FileNames()};
}

// A std::map iterates in the order of its keys, so the names need no sorting before they are
// compared with the host's list. An empty map gives an empty list, which is what a failed run
// without files must leave.
std::vector<std::string> SortedNames(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, contents] : files) names.push_back(name);
  return names;
}

class ReportLayoutsTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReportLayoutsTest, GiveTheExactReportsInEachLanguage) {
  const LayoutCase& c = GetParam();
  // Both streams are stated for each layout, the empty one included, so a report sent to the wrong
  // stream fails twice: as a text missing from one and as an unexpected text in the other.
  struct Layout {
    std::vector<std::string> Options;
    std::string Output;
    std::string Errors;
  };
  // Only the console layout opens with the banner. French is what a run gives without --lang, so
  // the French rows name no language. The two English rows that also have --messages put the
  // options in opposite orders, which holds the program to accepting either.
  const Layout layouts[] = {
      {{}, std::string(messages::French.Banner) + c.ConsoleFrench, ""},
      {{"--lang=en"}, std::string(messages::English.Banner) + c.ConsoleEnglish, ""},
      {{"--messages=gnu"}, "", c.GnuFrench},
      {{"--messages=gnu", "--lang=en"}, "", c.GnuEnglish},
      {{"--messages=json"}, c.JsonFrench, ""},
      {{"--lang=en", "--messages=json"}, c.JsonEnglish, ""},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(testing::PrintToString(layout.Options));
    const Outcome outcome = RunIn(c, layout.Options);
    EXPECT_EQ(outcome.ExitCode, c.ExitCode);
    // Compared byte for byte, line ends included: the console texts end their lines in CR LF, the
    // GNU and JSON ones in LF alone.
    EXPECT_EQ(outcome.Output, layout.Output);
    EXPECT_EQ(outcome.Errors, layout.Errors);
    // A failed run leaves the files as they were.
    if (c.ExitCode != 0) {
      // After a successful run the list also holds the new outputs, so it is compared only here.
      // An output put in place in spite of the error, or a temporary left over, would add a name
      // the case did not start with.
      EXPECT_EQ(outcome.Files, SortedNames(c.Files));
    }
  }
}

// After an unknown option the console goes on with the usage and the options, while the GNU and
// JSON layouts give the error alone. The words come from the message tables, so a change to them
// needs none here.
const std::string ConsoleOptions =
    std::string(messages::French.Usage) + std::string(messages::French.Options);
const std::string EnglishConsoleOptions =
    std::string(messages::English.Usage) + std::string(messages::English.Options);

INSTANTIATE_TEST_SUITE_P(
    Sources, ReportLayoutsTest,
    testing::Values(
        // The file as it stands on the disk, and the warnings at the name
        // and at the reference.
        LayoutCase{"WarningsAtTheNameAndTheReference",
                   {{"src/plume.txt",
                     ".topic Intro\nSee {the keys:Keys} and {Intro}.\n\n"
                     ".topic Index=10, Contents\nBack.\n.topic Other=10\n"}},
                   {"src/PLUME"},
                   0,
                   "Attention: src/PLUME.TXT(6): Num\x82ro de contexte 10 de \"Other\" d\x82j\x85 "
                   "donn\x82 "
                   "\x85 \"Index\"\r\n"
                   "Attention: src/PLUME.TXT(2): R\x82"
                   "f\x82rence aval non r\x82solue \"Keys\"\r\n",
                   "Warning: src/PLUME.TXT(6): Context number 10 of \"Other\" already given to "
                   "\"Index\"\r\n"
                   "Warning: src/PLUME.TXT(2): Unresolved forward reference \"Keys\"\r\n",
                   "src/plume.txt:6:8: warning: Numéro de contexte 10 de \"Other\" déjà donné à "
                   "\"Index\"\n"
                   "src/plume.txt:2:5: warning: Référence aval non résolue \"Keys\"\n",
                   "src/plume.txt:6:8: warning: Context number 10 of \"Other\" already given to "
                   "\"Index\"\n"
                   "src/plume.txt:2:5: warning: Unresolved forward reference \"Keys\"\n",
                   R"({"reports":[{"severity":"warning","id":"shared-context-number",)"
                   R"("file":"src/plume.txt","line":6,"column":8,)"
                   R"("text":"Numéro de contexte 10 de \"Other\" déjà donné à \"Index\""},)"
                   R"({"severity":"warning","id":"unresolved-reference","file":"src/plume.txt",)"
                   R"("line":2,"column":5,"text":"Référence aval non résolue \"Keys\""}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"shared-context-number",)"
                   R"("file":"src/plume.txt","line":6,"column":8,)"
                   R"("text":"Context number 10 of \"Other\" already given to \"Index\""},)"
                   R"({"severity":"warning","id":"unresolved-reference","file":"src/plume.txt",)"
                   R"("line":2,"column":5,"text":"Unresolved forward reference \"Keys\""}]})"
                   "\n"},
        LayoutCase{"AHeaderKeyword",
                   {{"DEMO.TXT", ".topic A\r\n.topics B\r\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(2): TOPIC attendu\r\n",
                   "Error: DEMO.TXT(2): TOPIC expected\r\n",
                   "DEMO.TXT:2:2: error: TOPIC attendu\n",
                   "DEMO.TXT:2:2: error: TOPIC expected\n",
                   R"({"reports":[{"severity":"error","id":"topic-expected","file":"DEMO.TXT",)"
                   R"("line":2,"column":2,"text":"TOPIC attendu"}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"topic-expected","file":"DEMO.TXT",)"
                   R"("line":2,"column":2,"text":"TOPIC expected"}]})"
                   "\n"},
        LayoutCase{"TheCharacterPastTheLongestLine",
                   {{"DEMO.TXT", ".topic A\r\n" + std::string(254, 'x') + "\r\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(2): Ligne de plus de 253 caract\x8Ares.\r\n",
                   "Error: DEMO.TXT(2): Line of more than 253 characters.\r\n",
                   "DEMO.TXT:2:254: error: Ligne de plus de 253 caractères.\n",
                   "DEMO.TXT:2:254: error: Line of more than 253 characters.\n",
                   R"({"reports":[{"severity":"error","id":"line-too-long","file":"DEMO.TXT",)"
                   R"("line":2,"column":254,"text":"Ligne de plus de 253 caractères."}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"line-too-long","file":"DEMO.TXT",)"
                   R"("line":2,"column":254,"text":"Line of more than 253 characters."}]})"
                   "\n"},
        // Editors read GCC's display columns, where a tab goes on to the
        // next multiple of 8; programs read characters.
        LayoutCase{"ColumnsAfterTabsAndAccents",
                   {{"accueil.txt", ".topic Accueil\nVoilà\téé {Nulle} et\t{Rien}.\n"}},
                   {"accueil"},
                   0,
                   "Attention: accueil.txt(2): R\x82"
                   "f\x82rence aval non r\x82solue \"Nulle\"\r\n"
                   "Attention: accueil.txt(2): R\x82"
                   "f\x82rence aval non r\x82solue \"Rien\"\r\n",
                   "Warning: accueil.txt(2): Unresolved forward reference \"Nulle\"\r\n"
                   "Warning: accueil.txt(2): Unresolved forward reference \"Rien\"\r\n",
                   "accueil.txt:2:12: warning: Référence aval non résolue \"Nulle\"\n"
                   "accueil.txt:2:25: warning: Référence aval non résolue \"Rien\"\n",
                   "accueil.txt:2:12: warning: Unresolved forward reference \"Nulle\"\n"
                   "accueil.txt:2:25: warning: Unresolved forward reference \"Rien\"\n",
                   R"({"reports":[{"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"accueil.txt","line":2,"column":10,)"
                   R"("text":"Référence aval non résolue \"Nulle\""},)"
                   R"({"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"accueil.txt","line":2,"column":21,)"
                   R"("text":"Référence aval non résolue \"Rien\""}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"accueil.txt","line":2,"column":10,)"
                   R"("text":"Unresolved forward reference \"Nulle\""},)"
                   R"({"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"accueil.txt","line":2,"column":21,)"
                   R"("text":"Unresolved forward reference \"Rien\""}]})"
                   "\n"},
        LayoutCase{"TheCharacterPastTheLongestLineAfterATab",
                   {{"DEMO.TXT", ".topic A\r\n\t" + std::string(253, 'x') + "\r\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(2): Ligne de plus de 253 caract\x8Ares.\r\n",
                   "Error: DEMO.TXT(2): Line of more than 253 characters.\r\n",
                   "DEMO.TXT:2:261: error: Ligne de plus de 253 caractères.\n",
                   "DEMO.TXT:2:261: error: Line of more than 253 characters.\n",
                   R"({"reports":[{"severity":"error","id":"line-too-long","file":"DEMO.TXT",)"
                   R"("line":2,"column":254,"text":"Ligne de plus de 253 caractères."}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"line-too-long","file":"DEMO.TXT",)"
                   R"("line":2,"column":254,"text":"Line of more than 253 characters."}]})"
                   "\n"},
        LayoutCase{"AReferenceWithoutItsBrace",
                   {{"DEMO.TXT", ".topic A\r\nSee {B\r\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(2): R\x82"
                   "f\x82rence \x85 topic inachev\x82"
                   "e.\r\n",
                   "Error: DEMO.TXT(2): Unfinished topic reference.\r\n",
                   "DEMO.TXT:2:5: error: Référence à topic inachevée.\n",
                   "DEMO.TXT:2:5: error: Unfinished topic reference.\n",
                   R"({"reports":[{"severity":"error","id":"unfinished-reference",)"
                   R"("file":"DEMO.TXT","line":2,"column":5,)"
                   R"("text":"Référence à topic inachevée."}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"unfinished-reference",)"
                   R"("file":"DEMO.TXT","line":2,"column":5,)"
                   R"("text":"Unfinished topic reference."}]})"
                   "\n"},
        // Columns count characters, in a UTF-8 source too.
        // The console, in code page 850, cannot show the character: its code
        // point names it.
        LayoutCase{"ACharacterOutsideTheCodePage",
                   {{"DEMO.TXT", ".topic A\nPrix: 5 \xE2\x82\xAC, \xC3\xA0 voir\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(2): Caract\x8Are \xAE ? \xAF (U+20AC), colonne 9, absent de "
                   "la page de code 850.\r\n",
                   "Error: DEMO.TXT(2): Character \"?\" (U+20AC), column 9, missing from code page "
                   "850.\r\n",
                   "DEMO.TXT:2:9: error: Caractère « € » (U+20AC), colonne 9, absent de la page "
                   "de code 850.\n",
                   "DEMO.TXT:2:9: error: Character \"€\" (U+20AC), column 9, missing from code "
                   "page 850.\n",
                   R"({"reports":[{"severity":"error","id":"character-not-in-code-page",)"
                   R"("file":"DEMO.TXT","line":2,"column":9,)"
                   R"("text":"Caractère « € » (U+20AC), colonne 9, absent de la page de code )"
                   R"(850."}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"character-not-in-code-page",)"
                   R"("file":"DEMO.TXT","line":2,"column":9,)"
                   R"("text":"Character \"€\" (U+20AC), column 9, missing from code page 850."}]})"
                   "\n"},
        // The console names the line count where the topic ends, as for
        // every error; the other layouts the name in its header.
        LayoutCase{"ANameDefinedTwice",
                   {{"DEMO.TXT", ".topic A\r\ntext\r\n.topic B, a\r\n\r\nmore\r\n"}},
                   {"DEMO"},
                   1,
                   "Erreur: DEMO.TXT(4): Red\x82"
                   "finition de A\r\n",
                   "Error: DEMO.TXT(4): Redefinition of A\r\n",
                   "DEMO.TXT:3:11: error: Redéfinition de A\n",
                   "DEMO.TXT:3:11: error: Redefinition of A\n",
                   R"({"reports":[{"severity":"error","id":"redefinition","file":"DEMO.TXT",)"
                   R"("line":3,"column":11,"text":"Redéfinition de A"}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"redefinition","file":"DEMO.TXT",)"
                   R"("line":3,"column":11,"text":"Redefinition of A"}]})"
                   "\n"},
        LayoutCase{"AMissingSource",
                   {},
                   {"NONE"},
                   1,
                   "Erreur: NONE.TXT Fichier NONE.TXT introuvable.\r\n",
                   "Error: NONE.TXT File NONE.TXT not found.\r\n",
                   "NONE.TXT: error: Fichier NONE.TXT introuvable.\n",
                   "NONE.TXT: error: File NONE.TXT not found.\n",
                   R"({"reports":[{"severity":"error","id":"missing-source","file":"NONE.TXT",)"
                   R"("line":null,"column":null,"text":"Fichier NONE.TXT introuvable."}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"missing-source","file":"NONE.TXT",)"
                   R"("line":null,"column":null,"text":"File NONE.TXT not found."}]})"
                   "\n"},
        // No source is named yet.
        LayoutCase{"AnUnknownOption",
                   {},
                   {"--frob", "DEMO"},
                   1,
                   "Erreur: Option inconnue --frob\r\n" + ConsoleOptions,
                   "Error: Unknown option --frob\r\n" + EnglishConsoleOptions,
                   "glosa: error: Option inconnue --frob\n",
                   "glosa: error: Unknown option --frob\n",
                   R"({"reports":[{"severity":"error","id":"unknown-option","file":null,)"
                   R"("line":null,"column":null,"text":"Option inconnue --frob"}]})"
                   "\n",
                   R"({"reports":[{"severity":"error","id":"unknown-option","file":null,)"
                   R"("line":null,"column":null,"text":"Unknown option --frob"}]})"
                   "\n"},
        // In the order of the line: the name, then what the header drops.
        LayoutCase{"WhatAHeaderDropsAndANameThatMakesNoIdentifier",
                   {{"DEMO.TXT", ".topic \x90t\x82, Aper\x87u\r\n"}},
                   {"DEMO"},
                   0,
                   "Attention: DEMO.TXT(1): Nom \"\x90\" (U+00C9): la constante hc\x90 n'est pas "
                   "un identificateur Pascal\r\n"
                   "Attention: DEMO.TXT(1): Suite de l'en-t\x88te ignor\x82"
                   "e: \"t\x82, Aper\x87u\"\r\n",
                   "Warning: DEMO.TXT(1): Name \"\x90\" (U+00C9): the constant hc\x90 is not a "
                   "Pascal identifier\r\n"
                   "Warning: DEMO.TXT(1): Rest of the header ignored: \"t\x82, Aper\x87u\"\r\n",
                   "DEMO.TXT:1:8: warning: Nom \"É\" (U+00C9): la constante hcÉ n'est pas un "
                   "identificateur Pascal\n"
                   "DEMO.TXT:1:9: warning: Suite de l'en-tête ignorée: \"té, Aperçu\"\n",
                   "DEMO.TXT:1:8: warning: Name \"É\" (U+00C9): the constant hcÉ is not a Pascal "
                   "identifier\n"
                   "DEMO.TXT:1:9: warning: Rest of the header ignored: \"té, Aperçu\"\n",
                   R"({"reports":[{"severity":"warning","id":"name-not-identifier",)"
                   R"("file":"DEMO.TXT","line":1,"column":8,)"
                   R"("text":"Nom \"É\" (U+00C9): la constante hcÉ n'est pas un identificateur )"
                   R"(Pascal"},{"severity":"warning","id":"header-rest-ignored",)"
                   R"("file":"DEMO.TXT","line":1,"column":9,)"
                   R"("text":"Suite de l'en-tête ignorée: \"té, Aperçu\""}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"name-not-identifier",)"
                   R"("file":"DEMO.TXT","line":1,"column":8,)"
                   R"("text":"Name \"É\" (U+00C9): the constant hcÉ is not a Pascal identifier"},)"
                   R"({"severity":"warning","id":"header-rest-ignored",)"
                   R"("file":"DEMO.TXT","line":1,"column":9,)"
                   R"("text":"Rest of the header ignored: \"té, Aperçu\""}]})"
                   "\n"},
        LayoutCase{"TextBeforeTheFirstHeader",
                   {{"DEMO.TXT", "\r\nBonjour\r\n.topic A\r\n"}},
                   {"DEMO"},
                   0,
                   "Attention: DEMO.TXT(2): Texte avant le premier en-t\x88te .topic: aucun nom "
                   "n'y m\x8Ane\r\n",
                   "Warning: DEMO.TXT(2): Text before the first .topic header: no name leads to "
                   "it\r\n",
                   "DEMO.TXT:2:1: warning: Texte avant le premier en-tête .topic: aucun nom n'y "
                   "mène\n",
                   "DEMO.TXT:2:1: warning: Text before the first .topic header: no name leads to "
                   "it\n",
                   R"({"reports":[{"severity":"warning","id":"text-before-first-topic",)"
                   R"("file":"DEMO.TXT","line":2,"column":1,)"
                   R"("text":"Texte avant le premier en-tête .topic: aucun nom n'y mène"}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"text-before-first-topic",)"
                   R"("file":"DEMO.TXT","line":2,"column":1,)"
                   R"("text":"Text before the first .topic header: no name leads to it"}]})"
                   "\n"},
        // Before the source is read: a report about a file.
        LayoutCase{"AUnitNamedByNoIdentifier",
                   {{"my docs/mon aide.txt", ".topic A\r\n"}},
                   {"my docs/mon aide"},
                   0,
                   "Attention: my docs/mon aide.txt Unit\x82 my docs/mon aide.pas: son nom \"mon "
                   "aide\" n'est pas un identificateur Pascal\r\n",
                   "Warning: my docs/mon aide.txt Unit my docs/mon aide.pas: its name \"mon aide\" "
                   "is not a Pascal identifier\r\n",
                   "my docs/mon aide.txt: warning: Unité my docs/mon aide.pas: son nom \"mon "
                   "aide\" n'est pas un identificateur Pascal\n",
                   "my docs/mon aide.txt: warning: Unit my docs/mon aide.pas: its name \"mon "
                   "aide\" is not a Pascal identifier\n",
                   R"({"reports":[{"severity":"warning","id":"unit-name-not-identifier",)"
                   R"("file":"my docs/mon aide.txt","line":null,"column":null,)"
                   R"("text":"Unité my docs/mon aide.pas: son nom \"mon aide\" n'est pas un )"
                   R"(identificateur Pascal"}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"unit-name-not-identifier",)"
                   R"("file":"my docs/mon aide.txt","line":null,"column":null,)"
                   R"("text":"Unit my docs/mon aide.pas: its name \"mon aide\" is not a Pascal )"
                   R"(identifier"}]})"
                   "\n"},
        // The header would not compile: it is not written, nor is anything
        // else. The console names the line count, as in every error.
        LayoutCase{
            "ACHeaderConstantThatIsNoIdentifier",
            {{"DEMO.TXT", ".topic A\r\n.topic $\r\n"}},
            {"--header", "demo.h", "DEMO"},
            1,
            "Attention: DEMO.TXT(2): Nom \"$\" (U+0024): la constante hc$ n'est pas un "
            "identificateur Pascal\r\n"
            "Erreur: DEMO.TXT(1): En-t\x88te C demo.h: la constante hc$ n'est pas un "
            "identificateur C\r\n",
            "Warning: DEMO.TXT(2): Name \"$\" (U+0024): the constant hc$ is not a Pascal "
            "identifier\r\n"
            "Error: DEMO.TXT(1): C header demo.h: the constant hc$ is not a C identifier\r\n",
            "DEMO.TXT:2:8: warning: Nom \"$\" (U+0024): la constante hc$ n'est pas un "
            "identificateur Pascal\n"
            "DEMO.TXT: error: En-tête C demo.h: la constante hc$ n'est pas un "
            "identificateur C\n",
            "DEMO.TXT:2:8: warning: Name \"$\" (U+0024): the constant hc$ is not a "
            "Pascal identifier\n"
            "DEMO.TXT: error: C header demo.h: the constant hc$ is not a C identifier\n",
            R"({"reports":[{"severity":"warning","id":"name-not-identifier",)"
            R"("file":"DEMO.TXT","line":2,"column":8,)"
            R"("text":"Nom \"$\" (U+0024): la constante hc$ n'est pas un identificateur )"
            R"(Pascal"},{"severity":"error","id":"c-name-not-identifier",)"
            R"("file":"DEMO.TXT","line":null,"column":null,)"
            R"("text":"En-tête C demo.h: la constante hc$ n'est pas un identificateur C"}]})"
            "\n",
            R"({"reports":[{"severity":"warning","id":"name-not-identifier",)"
            R"("file":"DEMO.TXT","line":2,"column":8,)"
            R"("text":"Name \"$\" (U+0024): the constant hc$ is not a Pascal identifier"},)"
            R"({"severity":"error","id":"c-name-not-identifier",)"
            R"("file":"DEMO.TXT","line":null,"column":null,)"
            R"("text":"C header demo.h: the constant hc$ is not a C identifier"}]})"
            "\n"},
        // The outputs stay as they were; the console has no line left to
        // name at the end of so short a source.
        LayoutCase{"WarningsMadeErrors",
                   {{"DEMO.TXT", ".topic A\r\n{B}\r\n"}},
                   {"--werror", "DEMO"},
                   1,
                   "Attention: DEMO.TXT(2): R\x82"
                   "f\x82rence aval non r\x82solue \"B\"\r\n"
                   "Erreur: DEMO.TXT Avertissements trait\x82s comme des erreurs (--werror).\r\n",
                   "Warning: DEMO.TXT(2): Unresolved forward reference \"B\"\r\n"
                   "Error: DEMO.TXT Warnings treated as errors (--werror).\r\n",
                   "DEMO.TXT:2:1: warning: Référence aval non résolue \"B\"\n"
                   "DEMO.TXT: error: Avertissements traités comme des erreurs (--werror).\n",
                   "DEMO.TXT:2:1: warning: Unresolved forward reference \"B\"\n"
                   "DEMO.TXT: error: Warnings treated as errors (--werror).\n",
                   R"({"reports":[{"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"DEMO.TXT","line":2,"column":1,)"
                   R"("text":"Référence aval non résolue \"B\""},)"
                   R"({"severity":"error","id":"warnings-are-errors","file":"DEMO.TXT",)"
                   R"("line":null,"column":null,)"
                   R"("text":"Avertissements traités comme des erreurs (--werror)."}]})"
                   "\n",
                   R"({"reports":[{"severity":"warning","id":"unresolved-reference",)"
                   R"("file":"DEMO.TXT","line":2,"column":1,)"
                   R"("text":"Unresolved forward reference \"B\""},)"
                   R"({"severity":"error","id":"warnings-are-errors","file":"DEMO.TXT",)"
                   R"("line":null,"column":null,"text":"Warnings treated as errors (--werror)."}]})"
                   "\n"}),
    [](const testing::TestParamInfo<LayoutCase>& test) { return test.param.Name; });

// What the system refused, and why: the console's words are the program's
// own, the layouts for other programs add the reason.
TEST(SystemRefusalTest, TheLayoutsForOtherProgramsGiveTheReason) {
  // A system call the host is told to refuse, and the French report that must come of it in two
  // layouts. The error code picks the words as well as the reason: a refused opening of DEMO.TXT
  // reads "Fichier introuvable" for HostAccessDenied, but "Erreur dans le fichier" for
  // HostTooManyOpenFiles.
  struct Refusal {
    const char* Name;
    // Also decides which call fails: the first Open of the run, which is the source's, or the
    // second LocateOutput.
    HostOperation Call;
    int Error;
    std::vector<std::string> Arguments;
    std::string Console;
    // The console's words again, in UTF-8, with the reason in parentheses before the line break.
    // The three reports concern a file as a whole, so no line number follows its name in either
    // layout.
    std::string Gnu;
  };
  const Refusal refusals[] = {
      {"PermissionToRead",
       HostOperation::Open,
       HostAccessDenied,
       {"DEMO"},
       "Erreur: DEMO.TXT Fichier introuvable DEMO.TXT\r\n",
       "DEMO.TXT: error: Fichier introuvable DEMO.TXT (accès refusé)\n"},
      {"NoFolderForTheHeader",
       HostOperation::LocateOutput,
       HostPathNotFound,
       {"--header=out/x.h", "DEMO"},
       "Erreur: DEMO.TXT Cr\x82"
       "ation impossible out/x.h\r\n",
       "DEMO.TXT: error: Création impossible out/x.h (dossier absent)\n"},
      {"TooManyOpenFiles",
       HostOperation::Open,
       HostTooManyOpenFiles,
       {"DEMO"},
       "Erreur: DEMO.TXT Erreur dans le fichier DEMO.TXT\r\n",
       "DEMO.TXT: error: Erreur dans le fichier DEMO.TXT (trop de fichiers ouverts)\n"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.Name);
    for (const bool gnu : {false, true}) {
      // A fresh host keeps the files, call counts and output of the console run out of the GNU
      // run, so the refusal hits the same call in both.
      MemoryHost host;
      host.AddFile("DEMO.TXT", ".topic A\r\n");
      // The header is located first of the outputs.
      host.FailCall(refusal.Call, refusal.Call == HostOperation::LocateOutput ? 2 : 1,
                    refusal.Error);
      std::vector<std::string> arguments{"--no-wait"};
      if (gnu) arguments.push_back("--messages=gnu");
      arguments.insert(arguments.end(), refusal.Arguments.begin(), refusal.Arguments.end());
      EXPECT_EQ(RunGlosa(host, arguments), 1);
      if (gnu) {
        EXPECT_EQ(host.Errors(), refusal.Gnu);
      } else {
        EXPECT_EQ(host.Output(), std::string(messages::French.Banner) + refusal.Console);
      }
      // A refused call must leave the source alone on the host, with no output and no temporary
      // beside it.
      EXPECT_EQ(host.FileNames(), std::vector<std::string>{"DEMO.TXT"});
    }
  }
}

// Standard output is either text or one JSON document, never both.
TEST(JsonLayoutTest, AnAnswerIsTextAloneAndARunOneDocument) {
  const std::string banner = "Compilateur d'Aide Version 1.0  GLOSA pour Linux\n";
  struct Answer {
    std::vector<std::string> Arguments;
    // The start of standard output. It must hold at least one character, since the test reads the
    // first one to tell a JSON answer from text.
    std::string Output;
    std::string Errors;
  };
  // --version and --help answer in text even when JSON is asked for; the second row gives the
  // option's value as an argument of its own. The last row names no source: the run still exits
  // with 0 and writes an empty list of reports, and the usage goes to standard error, where it
  // cannot break the document.
  const Answer answers[] = {
      {{"--messages=json", "--version"}, banner, ""},
      {{"--messages", "json", "--help"}, banner, ""},
      {{"--messages=json", "--no-wait"}, "{\"reports\":[]}\n", "  Syntaxe: GLOSA"},
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(testing::PrintToString(answer.Arguments));
    MemoryHost host;
    EXPECT_EQ(RunGlosa(host, answer.Arguments), 0);
    EXPECT_TRUE(host.Output().starts_with(answer.Output)) << host.Output();
    // Both sides are truth values that must agree. For --version the expected text starts with C,
    // so the right side is true and no brace may occur anywhere in the output. For the run without
    // a source it starts with a brace, so the right side is false and a brace must be found.
    EXPECT_EQ(host.Output().find('{') == std::string::npos, answer.Output.front() != '{');
    EXPECT_TRUE(host.Errors().starts_with(answer.Errors)) << host.Errors();
  }
}

}  // namespace
}  // namespace glosa
