/*
 * Checks one string, glyph by glyph, that takes each way to an answer: plain ASCII, base letter,
 * table and question mark.
 */
#include "glosaview/browser/terminal_glyphs.h"

#include <gtest/gtest.h>

#include <string>

namespace glosaview {
namespace {

TEST(TerminalGlyphsTest, FallsBackToTheNearestAsciiCharacter) {
  const std::u32string glyphs = U"Ab é É ç ı ╔═╗║╚╝─│┼ ░█ «» ←→↑↓ ß Æ ☺ ƒ";
  std::string fallback;
  for (char32_t glyph : glyphs) fallback += AsciiFallback(glyph);
  EXPECT_EQ(fallback, "Ab e E c i +=+|++-|+ ## <> <>^v s A ? ?");
}

}  // namespace
}  // namespace glosaview
