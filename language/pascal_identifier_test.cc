/*
 * Checks which words pass as Pascal identifiers, as dotted unit names and as the tail of a
 * constant's name.
 */
#include "language/pascal_identifier.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

// "Result" and "absolute" pass because they are not in the reserved list; reserved words are
// refused in any letter case.
TEST(PascalIdentifierTest, TakesWhatTheCompilerTakes) {
  const struct {
    std::string Word;
    bool Identifier;
  } cases[] = {
      {"plume", true},
      {"_x", true},
      {"Result", true},
      {"absolute", true},
      {"documentation_editeur", true},
      {"", false},
      {"2024", false},
      {"x-y", false},
      {"mon aide", false},
      {"\x82t\x82", false},
      {"begin", false},
      {"String", false},
      {"OTHERWISE", false},
      {"xor", false},
      {"and", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPascalIdentifier(c.Word), c.Identifier) << c.Word;
}

// Each part must be an identifier by itself: "v1.2" fails on "2", which begins with a digit, and
// "a." on the empty part after its dot.
TEST(PascalIdentifierTest, AUnitNameIsIdentifiersJoinedByDots) {
  const struct {
    std::string Name;
    bool Accepted;
  } cases[] = {
      {"DEMO", true},  {"my.help", true},   {"a.b.c", true},    {"my..help", false},
      {"a.", false},   {".a", false},       {"x.begin", false}, {"end.x", false},
      {"v1.2", false}, {"mon aide", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsUnitName(c.Name), c.Accepted) << c.Name;
}

// The prefix "hc" goes before the name, so a leading digit or a reserved word does no harm:
// "hc2abc" and "hcEnd" are identifiers.
TEST(PascalIdentifierTest, AConstantIsAnIdentifierWhenItsNameHasOnlyIdentifierCharacters) {
  EXPECT_TRUE(MakesConstantIdentifier("2abc"));
  EXPECT_TRUE(MakesConstantIdentifier("End"));
  EXPECT_TRUE(MakesConstantIdentifier("_"));
  EXPECT_FALSE(MakesConstantIdentifier("$"));
  EXPECT_FALSE(MakesConstantIdentifier("\t"));
  EXPECT_FALSE(MakesConstantIdentifier("\x90"));
}

}  // namespace
}  // namespace glosa
