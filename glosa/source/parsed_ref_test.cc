/*
 * Checks that TopicRefs gives back each name, even an empty one, and starts again from nothing
 * after Clear.
 */
#include "glosa/source/parsed_ref.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosa {
namespace {

std::vector<std::string> NamesOf(const TopicRefs& refs) {
  std::vector<std::string> names;
  for (const ParsedRef& ref : refs) names.emplace_back(refs.NameOf(ref));
  return names;
}

TEST(TopicRefsTest, KeepsEachNameWithItsReferenceAndStartsAfreshWhenCleared) {
  TopicRefs refs;
  refs.Add("Index", 1, 5, {3, 1});
  refs.Add("", 7, 0, {3, 9});
  // Column 200 lies above 127, so it comes back whole only from an unsigned byte; the name starts
  // at 5, after Index and an empty name.
  refs.Add("Key list", 9, 2, {4, 200});
  EXPECT_EQ(NamesOf(refs), (std::vector<std::string>{"Index", "", "Key list"}));
  ASSERT_EQ(refs.Count(), 3u);
  EXPECT_EQ(refs[2].Offset, 9);
  EXPECT_EQ(refs[2].Length, 2);
  EXPECT_EQ(refs[2].Line, 4);
  EXPECT_EQ(refs[2].Column, 200);

  refs.Clear();
  EXPECT_EQ(refs.Count(), 0u);
  refs.Add("Next", 1, 4, {9, 1});
  EXPECT_EQ(NamesOf(refs), std::vector<std::string>{"Next"});
}

}  // namespace
}  // namespace glosa
