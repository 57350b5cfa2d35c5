#include "glosaview/browser/text_search.h"

#include <gtest/gtest.h>

#include <string>

#include "glosaview/browser/search_fold.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"

namespace glosaview {

void PrintTo(const SearchHit& hit, std::ostream* out) {
  *out << "{topic " << hit.Topic << ", " << hit.Offset << ", " << hit.Length << "}";
}

namespace {

// Three topics in code page 850: "Éditeur" (90 64 69 74 65 75 72) in
// several cases and accents, a reference, a fixed paragraph.
const HelpFile& Sample() {
  static const HelpFile file = ParseHelpFile(
      "DEMO.HLP", testing_support::CompileWithGlosa(".topic Intro\r\n"
                                                    "The \x90"
                                                    "diteur. Read {the index:Index} first.\r\n"
                                                    "\r\n"
                                                    ".topic Index\r\n"
                                                    "  Entr\x82"
                                                    "e   confirms\r\n"
                                                    "Back to {Intro}: EDITEUR, \x82"
                                                    "diteur.\r\n"
                                                    "\r\n"
                                                    ".topic Empty\r\n"
                                                    ".topic Last\r\n"
                                                    "aaaaa\r\n")
                      .HelpFile);
  return file;
}

std::vector<SearchHit> Find(std::u32string_view typed) {
  static const TextSearch search(Sample());
  return search.Find(SearchKey(typed).value());
}

using Hits = std::vector<SearchHit>;

TEST(TextSearchTest, FindsEveryPlaceWithoutRegardToCaseOrAccents) {
  // "The Éditeur. Read the index first. ", "  Entrée   confirms\r",
  // "Back to Intro: EDITEUR, éditeur. "
  const Hits expected = {{0, 4, 7}, {1, 35, 7}, {1, 44, 7}};
  EXPECT_EQ(Find(U"éditeur"), expected);
  EXPECT_EQ(Find(U"EDITEUR"), expected);
  EXPECT_EQ(Find(U"Éditeur"), expected);
  EXPECT_EQ(Find(U"entree"), (Hits{{1, 2, 6}}));
  EXPECT_EQ(Find(U"nowhere"), Hits{});
  EXPECT_EQ(Find(U""), Hits{});
}

TEST(TextSearchTest, MatchesBlanksOfEveryKind) {
  // A reference's byte 255, and the CR that ends a fixed line.
  EXPECT_EQ(Find(U"the index"), (Hits{{0, 18, 9}}));
  EXPECT_EQ(Find(U"confirms back"), (Hits{{1, 11, 13}}));
}

TEST(TextSearchTest, KeepsHitsApartAndInsideTheirTopic) {
  EXPECT_EQ(Find(U"aa"), (Hits{{3, 0, 2}, {3, 2, 2}}));
  // The end of one topic and the beginning of the next are not one text.
  EXPECT_EQ(Find(U"first.   entr"), Hits{});
  EXPECT_EQ(Find(U"first. "), (Hits{{0, 28, 7}}));
}

}  // namespace
}  // namespace glosaview
