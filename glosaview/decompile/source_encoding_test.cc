/*
 * Checks which byte strings count as UTF-8, and that only those are converted.
 */
#include "glosaview/decompile/source_encoding.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

TEST(SourceEncodingTest, TellsWhatTheCompilerTakesForUtf8) {
  // The refused rows are a cut sequence, a stray byte after a good one, overlong forms (C0 80, E0
  // 80 80), a surrogate (ED A0 80) and values above U+10FFFF (F4 90, F5).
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
  for (const auto& [bytes, utf8] : cases) EXPECT_EQ(ReadsAsUtf8(bytes), utf8) << bytes;
}

TEST(SourceEncodingTest, ConvertsEveryCharacterOnlyWhereItMustAndMarksIt) {
  EXPECT_EQ(ForGlosa("caf\x82\r\n"), "caf\x82\r\n");
  // ├® in code page 850 would read as é.
  EXPECT_EQ(ForGlosa("x\xC3\xA9\r\n"), "\xEF\xBB\xBFx\u251C\u00AE\r\n");
}

}  // namespace
}  // namespace glosaview
