/*
 * Checks the UTF-8 helpers in both directions, mostly at the borders where the length of a
 * sequence changes. Encoding runs as a parameterized test over code points with their expected
 * bytes; decoding goes through a table that mixes well-formed sequences with ill-formed ones. The
 * remaining tests cover the length told by a lead byte, the replacement of bad bytes in a whole
 * text, and the written names of code points.
 */
#include "common/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>

namespace common {
namespace {

// GoogleTest finds PrintTo through the type and names the code point with it when a case fails.
struct Utf8Case {
  char32_t CodePoint;
  std::string Bytes;
  friend void PrintTo(const Utf8Case& c, std::ostream* out) {
    *out << "U+" << std::uppercase << std::hex << std::setw(4) << std::setfill('0')
         << static_cast<uint32_t>(c.CodePoint);
  }
};

class AppendUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

// The "x" already there shows that the bytes are added to the text and do not replace it.
TEST_P(AppendUtf8Test, EncodesAfterWhatIsThere) {
  std::string text = "x";
  AppendUtf8(text, GetParam().CodePoint);
  EXPECT_EQ(text, "x" + GetParam().Bytes);
}

// The first and last code point of each length, and the ones the programs use.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AppendUtf8Test,
    ::testing::Values(Utf8Case{0x00, std::string(1, '\0')}, Utf8Case{0x7F, "\x7F"},
                      Utf8Case{0x80, "\xC2\x80"}, Utf8Case{0xE9, "\xC3\xA9"},
                      Utf8Case{0x7FF, "\xDF\xBF"}, Utf8Case{0x800, "\xE0\xA0\x80"},
                      Utf8Case{0x2588, "\xE2\x96\x88"}, Utf8Case{0x28FF, "\xE2\xA3\xBF"},
                      Utf8Case{0xFFFF, "\xEF\xBF\xBF"}, Utf8Case{0x10000, "\xF0\x90\x80\x80"},
                      Utf8Case{0x10FFFF, "\xF4\x8F\xBF\xBF"}));

// A length of 0 marks a refusal; the code point cannot, since a zero byte decodes to 0 with length
// 1. Literals are split before "A" because it would otherwise be read as one more hex digit of the
// escape.
TEST(DecodeUtf8Test, ReadsOneCharacterOrRefusesAnIllFormedSequence) {
  const struct {
    std::string Bytes;
    char32_t CodePoint;
    std::size_t Length;
  } cases[] = {
      {"A rest", U'A', 1},
      {std::string(1, '\0'), 0, 1},
      {"\xC3\xA9t\xC3\xA9", 0xE9, 2},
      {"\xE2\x95\x90", 0x2550, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\xEF\xBB\xBF", 0xFEFF, 3},
      // Overlong forms, a surrogate, beyond U+10FFFF, bytes that begin
      // nothing, sequences cut short or broken.
      {"\xC0\x80", 0, 0},
      {"\xC1\xBF", 0, 0},
      {"\xE0\x80\x80", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
      {"\xED\xA0\x80", 0, 0},
      {"\xF4\x90\x80\x80", 0, 0},
      {"\xF5\x80\x80\x80", 0, 0},
      {"\xFF", 0, 0},
      {"\x80", 0, 0},
      {"\xE2\x95", 0, 0},
      {"\xC3"
       "A",
       0, 0},
      {"\xE2\x95"
       "A",
       0, 0},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    const Utf8Character decoded = DecodeUtf8(c.Bytes);
    EXPECT_EQ(decoded.Length, c.Length) << testing::PrintToString(c.Bytes);
    EXPECT_EQ(static_cast<uint32_t>(decoded.CodePoint), static_cast<uint32_t>(c.CodePoint))
        << testing::PrintToString(c.Bytes);
  }
}

TEST(DecodeUtf8Test, TheLeadByteTellsTheLength) {
  EXPECT_EQ(Utf8SequenceLength(0x41), 1u);
  EXPECT_EQ(Utf8SequenceLength(0xC3), 2u);
  EXPECT_EQ(Utf8SequenceLength(0xE2), 3u);
  EXPECT_EQ(Utf8SequenceLength(0xF0), 4u);
  // 0x80 and 0xBF continue a sequence, 0xC0 and 0xC1 could begin only overlong forms, and 0xF5 and
  // up would go beyond U+10FFFF.
  for (unsigned char refused : std::to_array<unsigned char>({0x80, 0xBF, 0xC0, 0xC1, 0xF5, 0xFF})) {
    EXPECT_EQ(Utf8SequenceLength(refused), 0u) << int(refused);
  }
}

TEST(Utf32OfTest, DecodesEveryCharacterAndReplacesWhatIsNoUtf8) {
  // In the second text 0xFF is replaced alone. 0xC3 announces two bytes, but "b" does not continue
  // it, so one byte is replaced and "b" is read afresh.
  EXPECT_EQ(Utf32Of("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80"), U"été 😀");
  EXPECT_EQ(Utf32Of("a\xFF\xC3"
                    "b"),
            U"a\uFFFD\uFFFDb");
}

TEST(CodePointNameTest, HasAtLeastFourDigitsInCapitals) {
  EXPECT_EQ(CodePointName(0), "U+0000");
  EXPECT_EQ(CodePointName(U'\t'), "U+0009");
  EXPECT_EQ(CodePointName(U'\u20AC'), "U+20AC");
  EXPECT_EQ(CodePointName(U'\U0001F600'), "U+1F600");
  EXPECT_EQ(CodePointName(0x10FFFF), "U+10FFFF");
}

}  // namespace
}  // namespace common
