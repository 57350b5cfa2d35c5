/*
 * Checks NextToken by cutting whole lines until it returns an empty token, and by calling it at
 * the end of a line.
 */
#include "language/header_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosa {
namespace {

// A tab is no header blank, so it comes out as a token of its own, as does a byte beyond ASCII.
TEST(NextTokenTest, SplitsALineIntoTokens) {
  const struct {
    std::string Line;
    std::vector<std::string> Tokens;
  } cases[] = {
      {"  .  Topic  Files ,Dirs", {".", "Topic", "Files", ",", "Dirs"}},
      {"A=12,2abc-$x_y", {"A", "=", "12", ",", "2abc", "-", "$", "x_y"}},
      {"\b a\tb", {"a", "\t", "b"}},
      {"\x82t\x82", {"\x82", "t", "\x82"}},
      {"", {}},
      {"   ", {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> tokens;
    std::size_t position = 0;
    // Ends because a token that is not empty moves the position on by at least one byte.
    for (std::string_view token; !(token = NextToken(c.Line, position)).empty();) {
      tokens.emplace_back(token);
    }
    EXPECT_EQ(tokens, c.Tokens) << "'" << c.Line << "'";
    EXPECT_EQ(position, c.Line.size()) << "'" << c.Line << "'";
  }
}

TEST(NextTokenTest, AnEmptyTokenLeavesThePositionAtTheEnd) {
  const std::string line = "A";
  std::size_t position = 1;
  EXPECT_EQ(NextToken(line, position), "");
  EXPECT_EQ(position, 1u);
}

}  // namespace
}  // namespace glosa
