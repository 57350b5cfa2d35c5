#include "glosaview/check/help_checker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;

HelpFile Compiled(const std::string& source) {
  const CompiledHelp compiled = CompileWithGlosa(source);
  EXPECT_EQ(compiled.ExitCode, 0) << compiled.Console;
  HelpFile file = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
  file.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
  return file;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream written(text);
  for (std::string line; std::getline(written, line);) lines.push_back(line);
  return lines;
}

// The lines a check writes, findings and notes apart, which the counts it
// returns must agree with.
struct Written {
  std::vector<std::string> Findings;
  std::vector<std::string> Notes;
};

Written Check(const HelpFile& file, int width = DefaultCheckWidth) {
  std::ostringstream findings;
  std::ostringstream notes;
  const CheckCounts counts = CheckHelpFile(file, findings, &notes, width);
  Written written{LinesOf(findings.str()), LinesOf(notes.str())};
  EXPECT_EQ(counts.Findings, written.Findings.size());
  EXPECT_EQ(counts.Notes, written.Notes.size());
  return written;
}

TEST(HelpCheckerTest, AGoodFileHasNothingToSay) {
  for (const std::string& source :
       {testing_support::ExampleSource(), testing_support::DemoSource}) {
    const Written written = Check(Compiled(source));
    EXPECT_EQ(written.Findings, std::vector<std::string>{});
    EXPECT_EQ(written.Notes, std::vector<std::string>{});
  }
}

TEST(HelpCheckerTest, EveryFindingInFileOrder) {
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
  const Written written = Check(Compiled(source), 22);
  EXPECT_EQ(written.Findings,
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
  EXPECT_EQ(written.Notes, (std::vector<std::string>{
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
  void TearDown() override { ChooseTextLanguage(TextLanguage::French); }
};

TEST_P(HelpCheckerLanguageTest, NumbersThatLeadNowhereAndAUnitNamedByNoIdentifier) {
  ChooseTextLanguage(GetParam().Language);
  HelpFile file = Compiled(testing_support::DemoSource);
  std::vector<Topic> topics = testing_support::AllTopics(file);
  topics[0].References[0].Target = 50;
  testing_support::SetTopics(file, topics);
  file.Names = UnitNames("mon aide.pas", "mon aide", file.Names->Constants());
  file.Names->Add({"Lost", 7});
  const Written written = Check(file);
  EXPECT_EQ(written.Findings, GetParam().Findings);
  EXPECT_EQ(written.Notes, GetParam().Notes);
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

// Without a stream for them the notes are not even counted; on the same
// stream they follow every finding.
TEST(HelpCheckerTest, NotesOnlyWhereAskedAndAfterTheFindings) {
  const HelpFile file = Compiled(".topic A=1\r\nSee {Nowhere}.\r\n.topic B=2\r\n");
  const std::string finding =
      "DEMO.HLP: topic A (contexte 1): la référence 1 «Nowhere» ne mène nulle part: son nom n'a "
      "jamais été défini";
  const std::string note =
      "DEMO.HLP: topic B (contexte 2): remarque: on n'y arrive pas en suivant les références "
      "depuis le premier topic, seulement par son contexte";
  std::ostringstream alone;
  const CheckCounts withoutNotes = CheckHelpFile(file, alone);
  EXPECT_EQ(withoutNotes.Findings, 1U);
  EXPECT_EQ(withoutNotes.Notes, 0U);
  EXPECT_EQ(alone.str(), finding + "\n");
  std::ostringstream both;
  const CheckCounts withNotes = CheckHelpFile(file, both, &both);
  EXPECT_EQ(withNotes.Findings, 1U);
  EXPECT_EQ(withNotes.Notes, 1U);
  EXPECT_EQ(both.str(), finding + "\n" + note + "\n");
}

TEST(HelpCheckerTest, WithoutNamesTopicsAreNamedByTheirPlace) {
  HelpFile file = Compiled(".topic A\r\nSee {B}.\r\n");
  file.Names.reset();
  EXPECT_EQ(Check(file).Findings,
            std::vector<std::string>{"DEMO.HLP: topic à l'octet 12 (contexte 3): la référence 1 "
                                     "«B» ne mène nulle part: son nom n'a jamais été défini"});
}

}  // namespace
}  // namespace glosaview
