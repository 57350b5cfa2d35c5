/*
 * Checks the scanner, the choice of encoding and the line conversion with tables of byte strings.
 * The scanner's table is run over many ways of cutting the input, the other two take each string
 * whole. Ill-formed bytes appear in all three, since each has its own way of answering them: a
 * verdict, a fall back to code page 850, or a stop.
 */
#include "language/source_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace glosa {
namespace {

// NotUtf8 covers both plain ASCII and a last sequence cut short: neither is ill-formed, yet
// neither counts as UTF-8.
enum class Verdict { Utf8, NotUtf8, IllFormed };

// The verdict must not depend on where the pieces are cut.
TEST(Utf8ScannerTest, JudgesTheWholeWhereverItIsCut) {
  const struct {
    std::string Bytes;
    Verdict Expected;
  } cases[] = {
      {"a\xC3\xA9 \xE2\x95\x90 \xF0\x9F\x98\x80.", Verdict::Utf8},
      {"\xEF\xBB\xBF", Verdict::Utf8},
      {"only ASCII\r\n", Verdict::NotUtf8},
      {"", Verdict::NotUtf8},
      // Cut short at the very end.
      {"\xC3\xA9\xE2\x95", Verdict::NotUtf8},
      {"caf\x82 ", Verdict::IllFormed},
      {"\xC3\xA9\xC3(", Verdict::IllFormed},
      {"\xED\xA0\x80", Verdict::IllFormed},
      {"\xE2\x95\xC3\xA9", Verdict::IllFormed},
  };
  for (const auto& c : cases) {
    for (std::size_t cut = 0; cut <= c.Bytes.size(); ++cut) {
      // Takes all pairs of cuts, so pieces may be empty and a four-byte sequence may be spread
      // over three pieces. A string of 3 bytes gives 10 pairs.
      for (std::size_t secondCut = cut; secondCut <= c.Bytes.size(); ++secondCut) {
        Utf8Scanner scanner;
        scanner.Scan(std::string_view(c.Bytes).substr(0, cut));
        scanner.Scan(std::string_view(c.Bytes).substr(cut, secondCut - cut));
        scanner.Scan(std::string_view(c.Bytes).substr(secondCut));
        // IllFormed has to be asked first, for WellFormedWithMultiByte is false for broken input
        // as well as for ASCII.
        const Verdict verdict = scanner.IllFormed()                 ? Verdict::IllFormed
                                : scanner.WellFormedWithMultiByte() ? Verdict::Utf8
                                                                    : Verdict::NotUtf8;
        EXPECT_EQ(verdict, c.Expected)
            << testing::PrintToString(c.Bytes) << " cut at " << cut << " and " << secondCut;
      }
    }
  }
}

// The last five cases are an overlong form of two bytes, one of three, a surrogate, a value above
// U+10FFFF and a lead byte that UTF-8 does not have.
TEST(EncodingOfTest, TakesForUtf8OnlyMarkedOrWellFormedUtf8BeyondAscii) {
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {".topic A\r\n", false},
      {"caf\x82", false},
      {"\xC3\xA9", true},
      {"\xE2\x82\xAC and \xF0\x9F\x98\x80", true},
      {"\xEF\xBB\xBF.topic A", true},
      {"\xC3", false},
      {"\xC3\xA9\xFF", false},
      {"\xC0\x80", false},
      {"\xE0\x80\x80", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xF5\x80\x80\x80", false},
  };
  for (const auto& [bytes, utf8] : cases) {
    EXPECT_EQ(EncodingOf(bytes), utf8 ? SourceEncoding::Utf8 : SourceEncoding::Cp850)
        << testing::PrintToString(bytes);
  }
}

// Some literals are split before an "e" because a hex escape would take that letter as one more
// digit.
TEST(Utf8LineToCp850Test, StopsAtTheFirstCharacterItCannotTake) {
  const struct {
    std::string Utf8;
    LineConversion Expected;
    std::string Converted;
    char32_t Missing = 0;
  } cases[] = {
      {"Entr\xC3\xA9"
       "e\xC2\xA0\xE2\x96\x91",
       LineConversion::Done,
       "Entr\x82"
       "e\xFF\xB0"},
      {"abcdefgh", LineConversion::Done, "abcdefgh"},
      {"abcdefghi", LineConversion::TooLong, "abcdefgh"},
      {"abcdefg\xC3\xA9\xC3\xA9", LineConversion::TooLong, "abcdefg\x82"},
      {"a\xE2\x82\xAC", LineConversion::MissingCharacter, "a", U'\u20AC'},
      {"\xC3\xA9\xF0\x9F\x98\x80\xC3\xA9", LineConversion::MissingCharacter, "\x82", U'\U0001F600'},
      {"a\xC3", LineConversion::IllFormed, "a"},
      {"\xC0\x80", LineConversion::IllFormed, ""},
  };
  for (const auto& c : cases) {
    // Old contents must be gone even when the first sequence stops the conversion.
    std::string converted = "old";
    // With a limit of 8, "abcdefgh" just fits; seven letters and two accented ones stop after the
    // first accent, at 8 bytes though the UTF-8 had 11.
    const ConvertedLine line = Utf8LineToCp850(c.Utf8, converted, 8);
    EXPECT_EQ(line.Outcome, c.Expected) << testing::PrintToString(c.Utf8);
    EXPECT_EQ(line.Missing, c.Missing) << testing::PrintToString(c.Utf8);
    EXPECT_EQ(converted, c.Converted) << testing::PrintToString(c.Utf8);
  }
}

}  // namespace
}  // namespace glosa
