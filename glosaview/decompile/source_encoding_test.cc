#include "glosaview/decompile/source_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosaview {
namespace {

TEST(SourceEncodingTest, TellsWhatTheCompilerTakesForUtf8) {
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

TEST(SourceEncodingTest, LearnsTheSameLineByLine) {
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{".topic A\r\n", "x\xC3\xA9\r\n"}, true},
      {{"x\xC3\xA9\r\n", "caf\x82\r\n"}, false},
      {{"", "\xEF\xBB\xBF.topic A\r\n", "caf\x82\r\n"}, true},
      {{".topic A\r\n", "\xEF\xBB\xBF\r\n"}, true},
      {{".topic A\r\n", "\r\n"}, false},
  };
  for (const auto& [lines, utf8] : cases) {
    SourceEncoding encoding;
    for (const std::string& line : lines) encoding.Add(line);
    EXPECT_EQ(encoding.ReadsAsUtf8(), utf8) << lines[1];
  }
}

}  // namespace
}  // namespace glosaview
