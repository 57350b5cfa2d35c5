/*
 * Compiles small help sources with GLOSA, parses the help file and its Pascal unit, and compares
 * the lines CheckHelpFile reports with the expected text. The sources go through the Compiled
 * helper, which parses the help under the name DEMO.HLP; that is why the expected lines begin with
 * it. Two tests then change the parsed HelpFile by hand before checking it. The language of the
 * texts is shared by all tests and is expected to be French, so a test that chooses another has to
 * put French back.
 */
#include "glosaview/check/help_checker.h"

#include <gtest/gtest.h>

#include <string>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;

// EXPECT_EQ stands here because ASSERT_EQ cannot be used in a function that returns a value: a
// failed compile prints the compiler's console and the parse still goes on. The names need a
// second parse, of the unit, since ParseHelpFile is given the help file alone.
HelpFile Compiled(const std::string& source) {
  const CompiledHelp compiled = CompileWithGlosa(source);
  EXPECT_EQ(compiled.ExitCode, 0) << compiled.Console;
  HelpFile file = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
  file.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
  return file;
}

TEST(HelpCheckerTest, AGoodFileHasNothingToSay) {
  for (const std::string& source :
       {testing_support::ExampleSource(), testing_support::DemoSource}) {
    const CheckReport report = CheckHelpFile(Compiled(source));
    EXPECT_EQ(report.Findings, std::vector<std::string>{});
    EXPECT_EQ(report.Notes, std::vector<std::string>{});
  }
}

TEST(HelpCheckerTest, EveryFindingInFileOrder) {
  // Names without a number count on from the one before: after Start=1 come Other 2, Island 3, the
  // long names 4 and 5, and $ 6. The text before the first .topic makes a topic of its own,
  // without a context. Both long names are cut to the same 20 characters, TwentyOneCharactersL.
  const std::string source =
      "lost line\r\n"
      "kept\r\n"
      ".topic Start=1\r\n"
      "See {Nowhere} and {Other}.\r\n"
      "  twenty columns wide\r\n"
      "  twenty-one columns wide\r\n"
      ".topic Other\r\n"
      "Back to {Start}.\r\n"
      ".topic Island\r\n"
      "Nobody comes here.\r\n"
      ".topic TwentyOneCharactersLongA, TwentyOneCharactersLongB\r\n"
      ".topic $\r\n"
      "{x:Island}\r\n"
      ".topic A=50\r\n"
      ".topic B=50\r\n";
  const std::string notBrowsed =
      ": remarque: on n'y arrive pas en suivant les références depuis le premier topic, "
      "seulement par son contexte";
  const std::string noContext =
      ": aucun contexte ne mène à ce topic: une application ne peut pas l'ouvrir";
  // Width 22 parts the two fixed lines: the first has 2 + 19 = 21 columns and passes, the second 2
  // + 23 = 25 and is reported.
  const CheckReport report = CheckHelpFile(Compiled(source), 22);
  // A and B both claim context 50 and the index keeps the later topic. So the topic of A, at byte
  // 198, is left without a context, while the topic of B answers to 50 and is shown under A, the
  // first name with that number.
  EXPECT_EQ(report.Findings,
            (std::vector<std::string>{
                "DEMO.HLP: topic à l'octet 12 (sans contexte)" + noContext,
                ("DEMO.HLP: topic Start (contexte 1): la référence 1 «Nowhere» ne mène nulle part: "
                 "son nom n'a jamais été défini"),
                ("DEMO.HLP: topic Start (contexte 1): paragraphe 2, ligne 2: 25 colonnes, plus que "
                 "les 22 permises"),
                ("DEMO.HLP: topic TwentyOneCharactersL (contextes 4, 5): la constante "
                 "hcTwentyOneCharactersL a le même identificateur que celle du contexte 4: un "
                 "compilateur Pascal refuse l'unité"),
                ("DEMO.HLP: topic $ (contexte 6): «hc$» n'est pas un identificateur Pascal: un "
                 "compilateur Pascal refuse l'unité"),
                "DEMO.HLP: topic à l'octet 198 (sans contexte)" + noContext,
                ("DEMO.HLP: topic A (contexte 50): les noms A, B partagent le contexte 50: l'index "
                 "n'en garde que le dernier topic"),
            }));
  // The first topic leads nowhere: the others are reached by their names.
  EXPECT_EQ(report.Notes, (std::vector<std::string>{
                              "DEMO.HLP: topic Start (contexte 1)" + notBrowsed,
                              "DEMO.HLP: topic Other (contexte 2)" + notBrowsed,
                              "DEMO.HLP: topic Island (contexte 3)" + notBrowsed,
                              "DEMO.HLP: topic TwentyOneCharactersL (contextes 4, 5)" + notBrowsed,
                              "DEMO.HLP: topic $ (contexte 6)" + notBrowsed,
                              "DEMO.HLP: topic A (contexte 50)" + notBrowsed,
                          }));
}

struct LanguageCase {
  TextLanguage Language;
  std::vector<std::string> Findings;
  std::vector<std::string> Notes;
};

class HelpCheckerLanguageTest : public testing::TestWithParam<LanguageCase> {
 protected:
  // Runs after a failed test too, so a failure in the English case does not turn the French texts
  // of later tests wrong.
  void TearDown() override { ChooseTextLanguage(TextLanguage::French); }
};

TEST_P(HelpCheckerLanguageTest, NumbersThatLeadNowhereAndAUnitNamedByNoIdentifier) {
  ChooseTextLanguage(GetParam().Language);
  HelpFile file = Compiled(testing_support::DemoSource);
  // This reference was the way to Index: as compiled, the demo gives no notes. Once it points at
  // 50, which no topic has, Index is left with its contexts 10 and 11 alone and earns the note as
  // well.
  file.Topics[0].References[0].Target = 50;
  // The space is what makes the name no identifier. The constants are carried over so that topics
  // still go by their names in the report.
  file.Names = UnitNames("mon aide.pas", "mon aide", file.Names->Constants());
  file.Names->Add({"Lost", 7});
  const CheckReport report = CheckHelpFile(file);
  EXPECT_EQ(report.Findings, GetParam().Findings);
  EXPECT_EQ(report.Notes, GetParam().Notes);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpCheckerLanguageTest,
    testing::Values(
        LanguageCase{TextLanguage::French,
                     {"DEMO.HLP: topic Intro (contexte 3): la référence 1 «the␣index» mène au "
                      "contexte 50, qui n'a pas de topic",
                      "DEMO.HLP: unité mon aide: ce nom n'est pas un identificateur Pascal: un "
                      "compilateur Pascal refuse l'unité",
                      "DEMO.HLP: nom Lost (contexte 7): aucun topic du fichier n'a ce contexte"},
                     {"DEMO.HLP: topic Index (contextes 10, 11): remarque: on n'y arrive pas en "
                      "suivant les références depuis le premier topic, seulement par son "
                      "contexte"}},
        LanguageCase{TextLanguage::English,
                     {"DEMO.HLP: topic Intro (context 3): reference 1 «the␣index» leads to "
                      "context 50, which has no topic",
                      "DEMO.HLP: unit mon aide: this name is not a Pascal identifier: a Pascal "
                      "compiler refuses the unit",
                      "DEMO.HLP: name Lost (context 7): no topic of the file has this context"},
                     {"DEMO.HLP: topic Index (contexts 10, 11): note: following the references "
                      "from the first topic does not reach it, only its context does"}}));

// The context 3 still shows because it does not come from the unit's names, which are dropped
// here. Compiled expects exit code 0, so GLOSA has to accept the undefined B.
TEST(HelpCheckerTest, WithoutNamesTopicsAreNamedByTheirPlace) {
  HelpFile file = Compiled(".topic A\r\nSee {B}.\r\n");
  file.Names.reset();
  EXPECT_EQ(CheckHelpFile(file).Findings,
            std::vector<std::string>{"DEMO.HLP: topic à l'octet 12 (contexte 3): la référence 1 "
                                     "«B» ne mène nulle part: son nom n'a jamais été défini"});
}

}  // namespace
}  // namespace glosaview
