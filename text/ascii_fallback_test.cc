/*
 * Converts one string of sample glyphs and compares the whole result, covering plain ASCII,
 * accented letters, look-alikes and the question mark.
 */
#include "text/ascii_fallback.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

TEST(AsciiFallbackTest, FallsBackToTheNearestAsciiCharacter) {
  const std::u32string glyphs = U"Ab é É ç ı ╔═╗║╚╝─│┼ ░█ «» ←→↑↓ ß Æ ☺ ƒ";
  std::string fallback;
  for (char32_t glyph : glyphs) fallback += AsciiFallback(glyph);
  EXPECT_EQ(fallback, "Ab e E c i +=+|++-|+ ## <> <>^v s A ? ?");
}

}  // namespace
}  // namespace glosa
