#include "glosaview/export/page_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosaview {
namespace {

// One topic for each name, with the context numbers 3, 4, 5...; names
// given as "" have no constant in the unit.
HelpFile Named(const std::vector<std::string>& names) {
  HelpFile file;
  file.Names = UnitNames{};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const auto context = static_cast<uint16_t>(3 + i);
    Topic topic;
    topic.Offset = static_cast<int32_t>(12 + 4 * i);
    topic.Contexts = {context};
    file.Topics.push_back(topic);
    file.Index.resize(context + 1u, NoTopic);
    file.Index[context] = topic.Offset;
    if (!names[i].empty()) file.Names->Add({names[i], context});
  }
  return file;
}

using Names = std::vector<std::string>;

TEST(PageNamesTest, MakesSafeFileNamesFromTopicNames) {
  EXPECT_EQ(PageNames(Named({"Keys", "FileMenu", "Find_Replace", "Help2"})),
            (Names{"keys.html", "filemenu.html", "find_replace.html", "help2.html"}));
  // Accents come off; everything else unsafe is one '-', never at the ends.
  EXPECT_EQ(PageNames(Named({"\x90t\x82", "a b", "x/../y", " -+ ", "\x9D\x80\xE1"})),
            (Names{"ete.html", "a-b.html", "x-y.html", "context-6.html", "oc.html"}));
}

TEST(PageNamesTest, NeverGivesTwoPagesOneName) {
  // Units cut names to 20 characters, and file systems may not tell case.
  EXPECT_EQ(PageNames(Named({"Keys", "KEYS", "keys", "keys-2"})),
            (Names{"keys.html", "keys-2.html", "keys-3.html", "keys-2-2.html"}));
  // Nor the index page's, nor a device's.
  EXPECT_EQ(PageNames(Named({"Index", "CON", "Lpt1", "com10", "nul"})),
            (Names{"index-2.html", "con-2.html", "lpt1-2.html", "com10.html", "nul-2.html"}));
}

TEST(PageNamesTest, UsesNumbersWhereThereAreNoNames) {
  HelpFile file = Named({"", "Keys", ""});
  file.Topics.push_back(Topic{});
  EXPECT_EQ(PageNames(file),
            (Names{"context-3.html", "keys.html", "context-5.html", "topic-4.html"}));
  file.Names.reset();
  EXPECT_EQ(PageNames(file),
            (Names{"context-3.html", "context-4.html", "context-5.html", "topic-4.html"}));
}

TEST(PageNamesTest, NamesATopicByItsLowestNumber) {
  HelpFile file = Named({"Find"});
  file.Topics[0].Contexts = {3, 30};
  file.Index.resize(31, NoTopic);
  file.Index[30] = file.Topics[0].Offset;
  file.Names = UnitNames{"", "", {{"Find", 3}, {"Replace", 30}}};
  EXPECT_EQ(PageNames(file), (Names{"find.html"}));
  file.Names = UnitNames{"", "", {{"Replace", 30}}};
  EXPECT_EQ(PageNames(file), (Names{"replace.html"}));
  file.Names.reset();
  EXPECT_EQ(PageNames(file), (Names{"context-3.html"}));
}

}  // namespace
}  // namespace glosaview
