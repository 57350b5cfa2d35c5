/*
 * Checks upper-casing at the edges of the letter ranges, then uses the one-byte function as the
 * reference for the version that changes eight bytes at once.
 */
#include "text/upper_case.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

TEST(UpperCaseTest, ChangesOnlyTheLettersAToZ) {
  std::string text =
      "\x82"
      "a_z9";
  UpperCase(text);
  EXPECT_EQ(text,
            "\x82"
            "A_Z9");
  // The characters just outside a to z and A to Z, where a range off by one would show.
  std::string edges = "`az{@AZ[\x85\xFF";
  UpperCase(edges);
  EXPECT_EQ(edges, "`AZ{@AZ[\x85\xFF");
}

// Every byte value, at every place of the word, among neighbours that
// change and neighbours that do not.
TEST(UpperCaseTest, AWordChangesAsItsBytesDoOneByOne) {
  for (int value = 0; value < 256; ++value) {
    for (int place = 0; place < 8; ++place) {
      // 0xE1 is 'a' with the high bit set: its low seven bits look like a letter, yet it must
      // stay.
      unsigned char bytes[8] = {'a', 'Z', 0xE1, 'z', '{', '`', 0x7F, 'q'};
      bytes[place] = static_cast<unsigned char>(value);
      uint64_t word = 0;
      for (int i = 7; i >= 0; --i) word = word << 8 | bytes[i];
      uint64_t expected = 0;
      for (int i = 7; i >= 0; --i) {
        expected = expected << 8 |
                   static_cast<unsigned char>(UpperCaseLetter(static_cast<char>(bytes[i])));
      }
      EXPECT_EQ(UpperCaseWord(word), expected) << "byte " << value << " at " << place;
    }
  }
}

}  // namespace
}  // namespace glosa
