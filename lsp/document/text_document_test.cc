#include "lsp/document/text_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace lsp {
namespace {

TEST(TextDocumentTest, CountsLinesAsTheProtocolDoes) {
  const TextDocument document("a\r\nbb\ncc\rd\r\n", 1);
  ASSERT_EQ(document.LineCount(), 5u);
  EXPECT_EQ(document.Line(0), "a");
  EXPECT_EQ(document.Line(1), "bb");
  EXPECT_EQ(document.Line(2), "cc");
  EXPECT_EQ(document.Line(3), "d");
  EXPECT_EQ(document.Line(4), "");
}

TEST(TextDocumentTest, PositionsCountUtf16UnitsOrUtf8Bytes) {
  // e acute takes 2 bytes and 1 unit, the grinning face 4 bytes and 2 units.
  const TextDocument document("x\n\xC3\xA9\xF0\x9F\x98\x80z\n", 1);
  EXPECT_EQ(document.OffsetOf({1, 3}, PositionEncoding::Utf16), std::optional<std::size_t>(8));
  EXPECT_EQ(document.OffsetOf({1, 6}, PositionEncoding::Utf8), std::optional<std::size_t>(8));
  // Inside a character: its end; past the line: the line's end.
  EXPECT_EQ(document.OffsetOf({1, 2}, PositionEncoding::Utf16), std::optional<std::size_t>(8));
  EXPECT_EQ(document.OffsetOf({1, 99}, PositionEncoding::Utf16), std::optional<std::size_t>(9));
  EXPECT_EQ(document.OffsetOf({3, 0}, PositionEncoding::Utf16), std::nullopt);
  EXPECT_EQ(document.PositionOf(8, PositionEncoding::Utf16), (Position{1, 3}));
  EXPECT_EQ(document.PositionOf(8, PositionEncoding::Utf8), (Position{1, 6}));
}

// Every change scans only the lines about it: the starts of the lines it
// keeps must be those of a document made whole from the same text.
TEST(TextDocumentTest, KeepsTheLinesOfAnyChangeAsAWholeScanFindsThem) {
  std::mt19937 random(20);
  const std::string pieces[] = {"\r", "\n", "\r\n", "a", "bc", "\xC3\xA9", ""};
  auto piece = [&] { return pieces[random() % std::size(pieces)]; };
  std::string text;
  for (int i = 0; i < 40; ++i) text += piece();
  TextDocument document(text, 1);
  for (int change = 0; change < 3000; ++change) {
    const std::size_t start = random() % (text.size() + 1);
    const std::size_t end = start + random() % (text.size() - start + 1) / 4;
    std::string inserted;
    for (int i = static_cast<int>(random() % 4); i > 0; --i) inserted += piece();
    text.replace(start, end - start, inserted);
    document.Replace(start, end, inserted);
    const TextDocument whole(text, 1);
    ASSERT_EQ(document.LineCount(), whole.LineCount()) << change;
    for (std::size_t line = 0; line < whole.LineCount(); ++line) {
      ASSERT_EQ(document.LineStart(line), whole.LineStart(line)) << change << " line " << line;
    }
    ASSERT_EQ(document.Text(), text);
  }
}

}  // namespace
}  // namespace lsp
