/*
 * Tests the lookups on a small model built by hand, without any file being read. Most of the cases
 * share TwoTopics, whose index, topic contexts and constants agree with each other; a test that
 * needs other names replaces or removes the unit in its own copy.
 */
#include "glosaview/reader/help_file.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

// Context 1 leads to the topic at 12, 3 and 4 to the one at 40, and 0 and 2 to none. The index and
// the topics' Contexts state this twice, so change them together. Context 4 has two names.
HelpFile TwoTopics() {
  HelpFile file;
  file.Topics = {Topic{12, {{true, "Hello "}, {false, "\rWorld\r"}}, {}, {1}},
                 Topic{40, {}, {}, {3, 4}}};
  file.Index = {NoTopic, 12, NoTopic, 40, 40};
  file.Names = UnitNames{"X.PAS", "X", {{"Both", 4}, {"First", 1}, {"Second", 3}, {"Twin", 4}}};
  return file;
}

TEST(HelpFileTest, TopicTextIsItsParagraphsInOrder) {
  EXPECT_EQ(TopicText(TwoTopics().Topics[0]), "Hello \rWorld\r");
  EXPECT_EQ(TopicText(TwoTopics().Topics[1]), "");
}

TEST(HelpFileTest, ContextsLeadToTopicsThroughTheIndex) {
  const HelpFile file = TwoTopics();
  EXPECT_EQ(TopicOfContext(file, 1), 0u);
  EXPECT_EQ(TopicOfContext(file, 4), 1u);
  // Three ways to miss: entry 2 holds NoTopic, 5 is one past the last entry, and the unresolved
  // target is far beyond.
  EXPECT_EQ(TopicOfContext(file, 2), std::nullopt);
  EXPECT_EQ(TopicOfContext(file, 5), std::nullopt);
  EXPECT_EQ(TopicOfContext(file, UnresolvedContext), std::nullopt);
  EXPECT_EQ(TopicAtOffset(file, 40), 1u);
  // An offset inside the first record must not be rounded to a neighbour.
  EXPECT_EQ(TopicAtOffset(file, 13), std::nullopt);
}

TEST(HelpFileTest, TheNamesOfAContextKeepTheOrderOfTheConstants) {
  // Deliberately not in alphabetical order, to show that names are kept as they come and not
  // sorted.
  UnitNames names{"X.PAS", "X", {{"Twin", 4}, {"First", 1}, {"Both", 4}}};
  names.Add({"Again", 4});
  EXPECT_EQ(names.NamesOf(4), (std::vector<std::string>{"Twin", "Both", "Again"}));
  EXPECT_EQ(names.NamesOf(1), (std::vector<std::string>{"First"}));
  EXPECT_TRUE(names.NamesOf(2).empty());
  EXPECT_EQ(names.Constants().size(), 4u);
  EXPECT_EQ(names.Constants().back().Name, "Again");
}

TEST(HelpFileTest, NamesComeFromTheUnitAndMatchWithoutRegardToCase) {
  HelpFile file = TwoTopics();
  EXPECT_EQ(NamesOf(file, 4), (std::vector<std::string>{"Both", "Twin"}));
  EXPECT_TRUE(NamesOf(file, 2).empty());
  EXPECT_EQ(ContextOfName(file, "SECOND"), 3);
  // The beginning of a name is not a match.
  EXPECT_EQ(ContextOfName(file, "Secon"), std::nullopt);
  file.Names.reset();
  EXPECT_TRUE(NamesOf(file, 4).empty());
  EXPECT_EQ(ContextOfName(file, "Second"), std::nullopt);
}

TEST(HelpFileTest, ATopicGoesByTheFirstNameOfItsLowestNamedContext) {
  HelpFile file = TwoTopics();
  EXPECT_EQ(TopicName(file, file.Topics[0]), "First");
  EXPECT_EQ(TopicName(file, file.Topics[1]), "Second");
  // Its lowest number has no name: the next one's first name in the unit.
  file.Names = UnitNames{"X.PAS", "X", {{"Twin", 4}, {"Both", 4}}};
  // Context 3 has lost its name, so 4 decides, and Twin stands before Both in this unit.
  EXPECT_EQ(TopicName(file, file.Topics[1]), "Twin");
  EXPECT_EQ(TopicName(file, file.Topics[0]), std::nullopt);
  file.Names.reset();
  EXPECT_EQ(TopicName(file, file.Topics[1]), std::nullopt);
}

TEST(HelpFileTest, ATopicIsNamedByANumberOrAName) {
  HelpFile file = TwoTopics();
  // A name made of digits, as a header may give one.
  file.Names->Add({"2", 1});
  // "2" is first read as a number, but entry 2 has no topic, so the name "2" with value 1 leads to
  // topic 0. "5" misses both ways, and "65536" and the signed numbers are not context numbers, so
  // they are tried only as names.
  const struct {
    std::string_view Typed;
    std::optional<std::size_t> Topic;
  } cases[] = {
      {"1", 0},
      {" 3 ", 1},
      {"0004", 1},
      {"second", 1},
      {"  Twin", 1},
      {"2", 0},
      {"5", std::nullopt},
      {"65536", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"1 3", std::nullopt},
      {"", std::nullopt},
      {"Nowhere", std::nullopt},
  };
  for (const auto& [typed, topic] : cases) {
    EXPECT_EQ(TopicOfNumberOrName(file, typed), topic) << "«" << typed << "»";
  }
  file.Names.reset();
  // Numbers need no unit; names do.
  EXPECT_EQ(TopicOfNumberOrName(file, "3"), 1u);
  EXPECT_EQ(TopicOfNumberOrName(file, "Second"), std::nullopt);
}

}  // namespace
}  // namespace glosaview
