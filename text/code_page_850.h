#ifndef TEXT_CODE_PAGE_850_H
#define TEXT_CODE_PAGE_850_H

#include <optional>
#include <string>
#include <string_view>

namespace glosa {

// The same text in UTF-8, for a person at a UTF-8 terminal.
std::string Cp850ToUtf8(std::string_view bytes);

// The Unicode character of one byte, as Cp850ToUtf8 gives it.
char32_t Cp850CodePoint(unsigned char byte);

// The letter without its accent, in its own case (É gives E, ç gives c,
// ı gives i); every other character as it is.
char32_t BaseLetter(char32_t character);

// What a PC's text screen shows for the byte: its character, and for the
// control bytes (0 to 31, 127) the symbols the screen font draws for them,
// so that every byte takes one visible cell.
char32_t Cp850ScreenGlyph(unsigned char byte);

// The byte of code page 850 that stands for a Unicode code point, if the
// code page has that character.
std::optional<char> Cp850FromCodePoint(char32_t codePoint);

}  // namespace glosa

#endif
