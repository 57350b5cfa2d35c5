#include "glosaview/browser/search_fold.h"

#include <gtest/gtest.h>

#include <string>

namespace glosaview {
namespace {

std::string Folded(std::string bytes) {
  std::string each = bytes;
  for (char& byte : each) byte = SearchFolded(byte);
  FoldForSearch(bytes);
  EXPECT_EQ(bytes, each);
  return bytes;
}

TEST(SearchFoldTest, FoldsCaseAndAccentsOfTheCodePage) {
  // ÉTÉ, Entrée, Ça, Über, Noël, à, ñ, Ø, Ý, ı.
  EXPECT_EQ(Folded("\x90T\x90 Entr\x82"
                   "e \x80"
                   "a \x9A"
                   "ber No\x89l \x85 \xA4 \x9D \xED \xD5"),
            "ete entree ca uber noel a n o y i");
  // Letters without a base letter keep their own, in small letters.
  EXPECT_EQ(Folded("\x92\x91\xE8\xE7\xE1"), "\x91\x91\xE7\xE7\xE1");
  // Everything else stays; every blank becomes a space.
  EXPECT_EQ(Folded("\xC9\xCD\xBB 42 {x}"), "\xC9\xCD\xBB 42 {x}");
  EXPECT_EQ(Folded("a\rb\tc\xFF"
                   "d"),
            "a b c d");
}

TEST(SearchFoldTest, TurnsTypedTextIntoTheFoldedBytesOfTheCodePage) {
  EXPECT_EQ(SearchKey(U"Entrée"), "entree");
  EXPECT_EQ(SearchKey(U"ÉTÉ à"), "ete a");
  EXPECT_EQ(SearchKey(U"STRAßE"),
            "stra\xE1"
            "e");
  EXPECT_EQ(SearchKey(U"a\u00A0b"), "a b");
  EXPECT_EQ(SearchKey(U""), "");
  // The euro sign has no byte in code page 850: no text holds it.
  EXPECT_EQ(SearchKey(U"5 €"), std::nullopt);
  EXPECT_EQ(Cp850Text(U"Entrée"),
            "Entr\x82"
            "e");
  EXPECT_EQ(Cp850Text(U"€"), std::nullopt);
}

}  // namespace
}  // namespace glosaview
