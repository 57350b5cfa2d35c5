#include "text/code_page_850.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/utf8.h"

namespace glosa {

namespace {

// The Unicode code points of bytes 0x80 to 0xFF; the lower half is ASCII.
constexpr std::array<char16_t, 128> UpperHalf = {
    // Ç ü é â ä à å ç ê ë è ï î ì Ä Å
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  //
    // É æ Æ ô ö ò û ù ÿ Ö Ü ø £ Ø × ƒ
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  //
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  //
    // á í ó ú ñ Ñ ª º ¿ ® ¬ ½ ¼ ¡ « »
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  //
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  //
    // ░ ▒ ▓ │ ┤ Á Â À © ╣ ║ ╗ ╝ ¢ ¥ ┐
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  //
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  //
    // └ ┴ ┬ ├ ─ ┼ ã Ã ╚ ╔ ╩ ╦ ╠ ═ ╬ ¤
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  //
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  //
    // ð Ð Ê Ë È ı Í Î Ï ┘ ┌ █ ▄ ¦ Ì ▀
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  //
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  //
    // Ó ß Ô Ò õ Õ µ þ Þ Ú Û Ù ý Ý ¯ ´
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  //
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  //
    // soft hyphen ± ‗ ¾ ¶ § ÷ ¸ ° ¨ · ¹ ³ ² ■ no-break space
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  //
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  //
};

// The screen font's symbols for the control bytes 0 to 31; 127 is a house.
constexpr std::array<char16_t, 32> ControlGlyphs = {
    // blank ☺ ☻ ♥ ♦ ♣ ♠ • ◘ ○ ◙ ♂ ♀ ♪ ♫ ☼
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  //
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  //
    // ► ◄ ↕ ‼ ¶ § ▬ ↨ ↑ ↓ → ← ∟ ↔ ▲ ▼
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  //
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  //
};
constexpr char32_t House = 0x2302;

// The base letters of U+00C0 to U+00FF; '.' keeps the character.
constexpr std::string_view Latin1Bases =
    "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY.."
    "aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";
constexpr char32_t DotlessI = 0x0131;

// The upper half sorted by code point, for the way back.
constexpr std::array<std::pair<char16_t, unsigned char>, 128> ByCodePoint = [] {
  std::array<std::pair<char16_t, unsigned char>, 128> pairs{};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    pairs[i] = {UpperHalf[i], static_cast<unsigned char>(0x80 + i)};
  }
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}();

// The Latin-1 block, where the accented letters of a text mostly are, is
// found at once; 0 for a character the code page lacks.
const auto Latin1Bytes = [] {
  std::array<unsigned char, 0x80> bytes{};
  for (std::size_t i = 0; i < UpperHalf.size(); ++i) {
    if (UpperHalf[i] >= 0x80 && UpperHalf[i] < 0x100) {
      bytes[UpperHalf[i] - 0x80] = static_cast<unsigned char>(0x80 + i);
    }
  }
  return bytes;
}();

}  // namespace

char32_t Cp850CodePoint(unsigned char byte) {
  return byte < 0x80 ? byte : UpperHalf[byte - 0x80];
}

char32_t BaseLetter(char32_t character) {
  if (character == DotlessI) return 'i';
  if (character < 0xC0 || character > 0xFF) return character;
  const char base = Latin1Bases[character - 0xC0];
  return base == '.' ? character : static_cast<char32_t>(base);
}

char32_t Cp850ScreenGlyph(unsigned char byte) {
  if (byte < ControlGlyphs.size()) return ControlGlyphs[byte];
  if (byte == 0x7F) return House;
  return Cp850CodePoint(byte);
}

std::string Cp850ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (char c : bytes) common::AppendUtf8(text, Cp850CodePoint(static_cast<unsigned char>(c)));
  return text;
}

std::optional<char> Cp850FromCodePoint(char32_t codePoint) {
  if (codePoint < 0x80) return static_cast<char>(codePoint);
  if (codePoint < 0x100) {
    const unsigned char byte = Latin1Bytes[codePoint - 0x80];
    if (byte == 0) return std::nullopt;
    return static_cast<char>(byte);
  }
  if (codePoint > 0xFFFF) return std::nullopt;
  const auto key = static_cast<char16_t>(codePoint);
  const auto found = std::lower_bound(ByCodePoint.begin(), ByCodePoint.end(), key,
                                      [](const std::pair<char16_t, unsigned char>& entry,
                                         char16_t wanted) { return entry.first < wanted; });
  if (found == ByCodePoint.end() || found->first != key) return std::nullopt;
  return static_cast<char>(found->second);
}

}  // namespace glosa
