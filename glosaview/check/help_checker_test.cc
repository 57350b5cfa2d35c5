#include "glosaview/check/help_checker.h"

#include <gtest/gtest.h>

#include <string>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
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

TEST(HelpCheckerTest, AGoodFileHasNothingToSay) {
  EXPECT_TRUE(CheckHelpFile(Compiled(testing_support::ExampleSource())).empty());
  EXPECT_TRUE(CheckHelpFile(Compiled(testing_support::DemoSource)).empty());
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
  const std::string unreachable =
      ": inaccessible: aucune référence depuis le premier topic ni aucun contexte bas (0 à 2) "
      "n'y mène";
  const std::string noContext =
      ": aucun contexte ne mène à ce topic: une application ne peut pas l'ouvrir";
  EXPECT_EQ(CheckHelpFile(Compiled(source), 22),
            (std::vector<std::string>{
                "DEMO.HLP: topic à l'octet 12 (sans contexte)" + noContext,
                ("DEMO.HLP: topic Start (contexte 1): la référence 1 «Nowhere» ne mène nulle part: "
                 "son nom n'a jamais été défini"),
                ("DEMO.HLP: topic Start (contexte 1): paragraphe 2, ligne 2: 25 colonnes, plus que "
                 "les 22 permises"),
                "DEMO.HLP: topic Island (contexte 3)" + unreachable,
                "DEMO.HLP: topic TwentyOneCharactersL (contextes 4, 5)" + unreachable,
                ("DEMO.HLP: topic TwentyOneCharactersL (contextes 4, 5): la constante "
                 "hcTwentyOneCharactersL a le même identificateur que celle du contexte 4: un "
                 "compilateur Pascal refuse l'unité"),
                "DEMO.HLP: topic $ (contexte 6)" + unreachable,
                ("DEMO.HLP: topic $ (contexte 6): «hc$» n'est pas un identificateur Pascal: un "
                 "compilateur Pascal refuse l'unité"),
                "DEMO.HLP: topic à l'octet 198 (sans contexte)" + noContext,
                "DEMO.HLP: topic A (contexte 50)" + unreachable,
                ("DEMO.HLP: topic A (contexte 50): les noms A, B partagent le contexte 50: l'index "
                 "n'en garde que le dernier topic"),
            }));
}

TEST(HelpCheckerTest, NumbersThatLeadNowhere) {
  HelpFile file = Compiled(testing_support::DemoSource);
  file.Topics[0].References[0].Target = 50;
  file.Names->Add({"Lost", 7});
  EXPECT_EQ(
      CheckHelpFile(file),
      (std::vector<std::string>{
          "DEMO.HLP: topic Intro (contexte 3): la référence 1 «the␣index» mène au contexte "
          "50, qui n'a pas de topic",
          "DEMO.HLP: topic Index (contextes 10, 11): inaccessible: aucune référence depuis le "
          "premier topic ni aucun contexte bas (0 à 2) n'y mène",
          "DEMO.HLP: nom Lost (contexte 7): aucun topic du fichier n'a ce contexte",
      }));
}

TEST(HelpCheckerTest, WithoutNamesTopicsAreNamedByTheirPlace) {
  HelpFile file = Compiled(".topic A\r\nSee {B}.\r\n");
  file.Names.reset();
  EXPECT_EQ(CheckHelpFile(file),
            std::vector<std::string>{"DEMO.HLP: topic à l'octet 12 (contexte 3): la référence 1 "
                                     "«B» ne mène nulle part: son nom n'a jamais été défini"});
}

}  // namespace
}  // namespace glosaview
