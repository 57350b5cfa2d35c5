/*
 * Checks the reading of units against what the compiler itself produces from small sources, so
 * that a change of layout on either side shows up here. The parser is tested on whole, edited and
 * truncated units, with the French warnings compared word for word. The tests of files use a host
 * in memory, which can be told to fail a call and counts the handles left open.
 */
#include "glosaview/reader/unit_names.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/memory_host.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/read_error_testing.h"

namespace glosaview {
namespace {

using testing_support::CompileWithGlosa;
using testing_support::DemoSource;

std::vector<std::pair<std::string, uint16_t>> ConstantsOf(const UnitReading& reading) {
  std::vector<std::pair<std::string, uint16_t>> constants;
  // A reading without names gives the same empty list as a unit without constants; tests that must
  // tell them apart look at Names as well.
  if (reading.Names) {
    for (const UnitConstant& constant : reading.Names->Constants()) {
      constants.emplace_back(constant.Name, constant.Value);
    }
  }
  return constants;
}

TEST(UnitNamesTest, ReadsTheConstantsOfTheUnitGlosaWrote) {
  const UnitReading reading = ParseUnit("DEMO.PAS", CompileWithGlosa(DemoSource).Unit);
  ASSERT_TRUE(reading.Names);
  EXPECT_FALSE(reading.Warning);
  EXPECT_EQ(reading.Names->FileName(), "DEMO.PAS");
  EXPECT_EQ(reading.Names->UnitName(), "DEMO");
  // The constants keep the order of their lines, which is by name and not by number: 11, 10, 3.
  EXPECT_EQ(ConstantsOf(reading), (std::vector<std::pair<std::string, uint16_t>>{
                                      {"Contents", 11}, {"Index", 10}, {"Intro", 3}}));
}

TEST(UnitNamesTest, LongNamesComeOutCutToTwentyCharacters) {
  const std::string source =
      ".topic NameOfTwentyCharacters\r\n"
      ".topic TwentyOneCharactersLongA=0, TwentyOneCharactersLongB\r\n"
      ".topic $\r\n";
  const UnitReading reading = ParseUnit("DEMO.PAS", CompileWithGlosa(source).Unit);
  // The two names that begin with TwentyOneCharactersL become equal once cut, yet both entries
  // stay, with their own numbers 0 and 1.
  EXPECT_EQ(ConstantsOf(reading),
            (std::vector<std::pair<std::string, uint16_t>>{{"$", 2},
                                                           {"NameOfTwentyCharacte", 3},
                                                           {"TwentyOneCharactersL", 0},
                                                           {"TwentyOneCharactersL", 1}}));
}

// Not in the order of the header: GLOSA writes the names sorted, without
// regard to case.
TEST(UnitNamesTest, TheNamesOfAContextComeInTheUnitsOrder) {
  const UnitReading reading = ParseUnit(
      "DEMO.PAS", CompileWithGlosa(".topic Zeta=4, alpha=4, Mid=4\r\n.topic Beta=5\r\n").Unit);
  ASSERT_TRUE(reading.Names);
  // Sorting by bytes would put Mid and Zeta before alpha, since capitals come first in ASCII.
  EXPECT_EQ(reading.Names->NamesOf(4), (std::vector<std::string>{"alpha", "Mid", "Zeta"}));
  EXPECT_EQ(reading.Names->NamesOf(5), (std::vector<std::string>{"Beta"}));
  // A number without a name gives an empty list, not an error.
  EXPECT_TRUE(reading.Names->NamesOf(6).empty());
}

TEST(UnitNamesTest, AnEmptyUnitAndLineFeedsAloneAreGlosaLayout) {
  const std::string empty = CompileWithGlosa("").Unit;
  EXPECT_TRUE(ParseUnit("E.PAS", empty).Names);
  std::string lineFeeds = CompileWithGlosa(DemoSource).Unit;
  // Every CR goes, so the lines end in LF alone; the parser drops a CR only where it finds one.
  std::erase(lineFeeds, '\r');
  EXPECT_EQ(ConstantsOf(ParseUnit("D.PAS", lineFeeds)).size(), 3u);
}

TEST(UnitNamesTest, AnythingElseIsAWarningNamingTheLine) {
  const std::string unit = CompileWithGlosa(DemoSource).Unit;
  auto replaced = [&unit](std::string_view from, std::string_view to) {
    std::string edited = unit;
    // Only the first occurrence is replaced. If from is not in the unit, find gives npos and
    // replace throws, so an edit that no longer fits the layout cannot pass unnoticed.
    edited.replace(edited.find(from), from.size(), to);
    return edited;
  };
  struct Case {
    std::string Bytes;
    int Line;
    std::string Expected;
  };
  const Case cases[] = {
      {"", 1, "«unit NOM;» attendu"},
      {"program DEMO;\r\n", 1, "«unit NOM;» attendu"},
      {replaced("DEMO;\r\n\r\n", "DEMO;\r\n"), 2, "une ligne vide attendue"},
      {replaced("interface", "Interface"), 3, "«interface» attendu"},
      {replaced("= 10;", "= ten;"), 8, "une constante «  hcNOM = NUMÉRO;» attendue"},
      {replaced("= 10;", "= 65536;"), 8, "une constante «  hcNOM = NUMÉRO;» attendue"},
      {replaced("  hcIndex                = 10;", "  hcIndex = 10;"), 8,
       "une constante «  hcNOM = NUMÉRO;» attendue"},
      {replaced("\r\nimplementation", ""), 11, "«implementation» attendu"},
      {unit.substr(0, unit.size() - 6), 13, "«end.» attendu"},
      {unit + "\r\n", 14, "la fin du fichier après «end.» attendue"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(bad.Bytes);
    const UnitReading reading = ParseUnit("DEMO.PAS", bad.Bytes);
    EXPECT_FALSE(reading.Names);
    EXPECT_EQ(reading.Warning.value_or("no warning"),
              "Attention: DEMO.PAS: ligne " + std::to_string(bad.Line) +
                  ": pas une unité écrite par GLOSA (" + bad.Expected +
                  "); les contextes sont montrés par leur numéro");
  }
}

TEST(UnitNamesTest, TheUnitBesideTakesTheHelpFilesNameUpToItsLastDot) {
  // A dot before the last separator belongs to the directory, so dir.d/demo gains an extension
  // instead of losing part of its path. In HELP/Demo.HLP the small letters of Demo decide for
  // .pas, whatever the case of the directory and the old extension.
  const std::pair<std::string, std::string> cases[] = {
      {"DEMO.HLP", "DEMO.PAS"},
      {"my.help.hlp", "my.help.pas"},
      {"dir.d/demo", "dir.d/demo.pas"},
      {"dir.d\\DEMO", "dir.d\\DEMO.PAS"},
      {"demo.", "demo.pas"},
      {"HELP/Demo.HLP", "HELP/Demo.pas"},
      // A drive ends the directory, as it does where the compiler names the unit.
      {"doc:DEMO.HLP", "doc:DEMO.PAS"},
      {"v1.2:demo", "v1.2:demo.pas"},
  };
  for (const auto& [help, unit] : cases) EXPECT_EQ(UnitNameBeside(help), unit) << help;
}

TEST(UnitNamesTest, TheUnitBesideIsFoundWithoutRegardToCase) {
  glosa::MemoryHost host;
  host.AddFile("demo.pas", CompileWithGlosa(DemoSource).Unit);
  EXPECT_EQ(ConstantsOf(ReadUnitBeside(host, "DEMO.HLP")).size(), 3u);
  // The handle has to be closed after a successful read too.
  EXPECT_EQ(host.OpenHandles(), 0);

  glosa::MemoryHost none;
  const UnitReading missing = ReadUnitBeside(none, "DEMO.HLP");
  EXPECT_FALSE(missing.Names);
  EXPECT_FALSE(missing.Warning);
}

TEST(UnitNamesTest, AUnitBesideThatCannotBeReadIsAWarning) {
  glosa::MemoryHost host;
  host.AddFile("DEMO.PAS", "unit");
  // The unit is there, so it is the failing read that must come out as a warning instead of an
  // exception.
  host.FailCall(glosa::HostOperation::Read, 1, glosa::HostReadFault);
  EXPECT_EQ(ReadUnitBeside(host, "DEMO.HLP").Warning.value_or("no warning"),
            "Attention: DEMO.PAS: lecture impossible (erreur 30)");
  // A directory of that name has attributes, so it does not count as a missing unit, which would
  // give no warning.
  host.AddDirectory("FOLDER.PAS");
  EXPECT_EQ(ReadUnitBeside(host, "FOLDER.HLP").Warning.value_or("no warning"),
            "Attention: FOLDER.PAS: accès refusé");
}

TEST(UnitNamesTest, ANamedUnitThatCannotBeOpenedIsAnError) {
  glosa::MemoryHost host;
  // The same absence that is silent for a unit beside the help file is an error here, because
  // ReadNamedUnit lets the ReadError through.
  EXPECT_EQ(testing_support::ReadErrorOf([&host] { ReadNamedUnit(host, "NAMES.PAS"); }),
            "Erreur: NAMES.PAS: fichier introuvable");
}

}  // namespace
}  // namespace glosaview
