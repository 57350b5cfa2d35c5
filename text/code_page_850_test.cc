/*
 * Checks the conversions between code page 850 and Unicode against expected characters written out
 * by hand, against the system's iconv, and by a round trip from byte to code point and back. Both
 * directions are built from one table, so a wrong entry could survive the round trip; the other
 * two checks can catch it.
 */
#include "text/code_page_850.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace glosa {
namespace {

TEST(Cp850ToUtf8, KeepsAsciiAndLineEnds) {
  std::string ascii;
  for (int byte = 0; byte < 0x80; ++byte) ascii += static_cast<char>(byte);
  EXPECT_EQ(Cp850ToUtf8(ascii), ascii);
  EXPECT_EQ(Cp850ToUtf8("Fin.\r\n"), "Fin.\r\n");
}

TEST(Cp850ToUtf8, ConvertsTheProgramsLetters) {
  // The literals are split after some escapes because \x takes in every hex digit that follows: an
  // 'a', 'b' or 'e' would become part of the byte.
  EXPECT_EQ(Cp850ToUtf8("Cr\x82"
                        "ation r\x82"
                        "sultant"),
            "Création résultant");
  EXPECT_EQ(Cp850ToUtf8("Entr\x82"
                        "e \x85 \x8A"),
            "Entrée à è");
  EXPECT_EQ(Cp850ToUtf8("\x80\x9F\xC9\xCD\xBB\xD5\xF2"), "Çƒ╔═╗ı‗");
  EXPECT_EQ(Cp850ToUtf8("a\xFF"
                        "b"),
            "a\u00A0b");
  EXPECT_EQ(Cp850ToUtf8("\xF0"), "\u00AD");
}

// The system's own character map, where it is installed, is an independent
// check of every byte of the upper half.
TEST(Cp850ToUtf8, AgreesWithTheSystemCharacterMap) {
  iconv_t converter = iconv_open("UTF-8", "IBM850");
  if (converter == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "no IBM850 character map";
  // iconv moves the pointers and lowers the counts, so each byte starts with new ones; afterwards
  // out marks the end of what was written.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    char input = static_cast<char>(byte);
    char output[8] = {};
    char* in = &input;
    char* out = output;
    size_t inLeft = 1;
    size_t outLeft = sizeof output;
    ASSERT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<size_t>(-1));
    EXPECT_EQ(Cp850ToUtf8(std::string(1, input)), std::string(output, out)) << "byte " << byte;
  }
  iconv_close(converter);
}

TEST(BaseLetter, TakesTheAccentAwayAndKeepsTheCase) {
  EXPECT_EQ(BaseLetter(U'É'), U'E');
  EXPECT_EQ(BaseLetter(U'ç'), U'c');
  EXPECT_EQ(BaseLetter(U'ÿ'), U'y');
  // U+0131 lies outside U+00C0 to U+00FF and needs its own case in BaseLetter; Æ and ß lie inside
  // but are marked '.' and stay.
  EXPECT_EQ(BaseLetter(U'\u0131'), U'i');
  EXPECT_EQ(BaseLetter(U'Æ'), U'Æ');
  EXPECT_EQ(BaseLetter(U'ß'), U'ß');
  EXPECT_EQ(BaseLetter(U'═'), U'═');
  EXPECT_EQ(BaseLetter(U'q'), U'q');
}

TEST(Cp850ScreenGlyph, DrawsControlBytesAsTheScreenFontDoes) {
  EXPECT_EQ(Cp850ScreenGlyph(0), U' ');
  EXPECT_EQ(Cp850ScreenGlyph(1), U'\u263A');
  EXPECT_EQ(Cp850ScreenGlyph(9), U'\u25CB');
  EXPECT_EQ(Cp850ScreenGlyph(13), U'\u266A');
  EXPECT_EQ(Cp850ScreenGlyph(31), U'\u25BC');
  EXPECT_EQ(Cp850ScreenGlyph(127), U'\u2302');
  EXPECT_EQ(Cp850ScreenGlyph('A'), U'A');
  EXPECT_EQ(Cp850ScreenGlyph(0x82), Cp850CodePoint(0x82));
  EXPECT_EQ(Cp850ScreenGlyph(0xFF), U'\u00A0');
}

TEST(Cp850FromCodePoint, FindsEveryByteOfTheCodePageAgain) {
  for (int byte = 0; byte <= 0xFF; ++byte) {
    EXPECT_EQ(Cp850FromCodePoint(Cp850CodePoint(static_cast<unsigned char>(byte))),
              static_cast<char>(byte))
        << "byte " << byte;
  }
}

TEST(Cp850FromCodePoint, HasNothingForCharactersTheCodePageLacks) {
  // 0x80 and 0x9F find a 0 in the Latin-1 table. 0x2594 makes the binary search stop at 0x25A0,
  // which is not equal, and 0xFFFF runs off its end. 0x1F600 must be refused before it is narrowed
  // to 16 bits, where it would become 0xF600.
  for (char32_t missing : {0x80, 0x9F, 0x100, 0x20AC, 0x2594, 0xFEFF, 0xFFFF, 0x1F600}) {
    EXPECT_EQ(Cp850FromCodePoint(missing), std::nullopt)
        << "U+" << std::hex << static_cast<uint32_t>(missing);
  }
}

}  // namespace
}  // namespace glosa
