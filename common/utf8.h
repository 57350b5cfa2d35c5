#ifndef COMMON_UTF8_H
#define COMMON_UTF8_H

#include <cstddef>
#include <string>
#include <string_view>

namespace common {

// Appends codePoint (at most 0x10FFFF, not a surrogate) to text in UTF-8.
inline void AppendUtf8(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
    return;
  }
  // The lead byte marks the length of the sequence and holds the top bits.
  constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
  int continuations = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
  text += static_cast<char>(Leads[continuations] | (codePoint >> (6 * continuations)));
  while (continuations-- > 0) {
    text += static_cast<char>(0x80 | ((codePoint >> (6 * continuations)) & 0x3F));
  }
}

// The character's name in the Unicode standard's notation: "U+20AC",
// "U+1F600".
inline std::string CodePointName(char32_t codePoint) {
  constexpr std::string_view Digits = "0123456789ABCDEF";
  std::string hex;
  for (char32_t rest = codePoint; rest != 0 || hex.size() < 4; rest >>= 4) {
    hex.insert(hex.begin(), Digits[rest & 0xF]);
  }
  return "U+" + hex;
}

// One character read from the start of some UTF-8 bytes.
struct Utf8Character {
  char32_t CodePoint = 0;
  // 1 to 4; 0 where the bytes do not begin with a well-formed sequence.
  std::size_t Length = 0;
};

// The length of the sequence a lead byte announces, 1 for ASCII; 0 for a
// byte that cannot begin a sequence.
inline std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The range the second byte of a sequence must lie in: the lead byte alone
// cannot rule out overlong forms, surrogates or code points above U+10FFFF.
inline bool Utf8SecondByteFits(unsigned char lead, unsigned char second) {
  switch (lead) {
    case 0xE0:
      return second >= 0xA0 && second <= 0xBF;
    case 0xED:
      return second >= 0x80 && second <= 0x9F;
    case 0xF0:
      return second >= 0x90 && second <= 0xBF;
    case 0xF4:
      return second >= 0x80 && second <= 0x8F;
    default:
      return (second & 0xC0) == 0x80;
  }
}

// Well-formed as the Unicode standard has it: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
inline Utf8Character DecodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const std::size_t length = Utf8SequenceLength(lead);
  if (length == 0 || bytes.size() < length) return {};
  if (length == 1) return {lead, 1};
  if (!Utf8SecondByteFits(lead, static_cast<unsigned char>(bytes[1]))) return {};
  // The lead byte keeps 7 - length bits of the code point.
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if ((byte & 0xC0) != 0x80) return {};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length};
}

// Every character of some UTF-8 bytes; a byte that begins no well-formed
// sequence stands for the replacement character.
inline std::u32string Utf32Of(std::string_view utf8) {
  std::u32string text;
  while (!utf8.empty()) {
    const Utf8Character character = DecodeUtf8(utf8);
    text += character.Length == 0 ? U'\uFFFD' : character.CodePoint;
    utf8.remove_prefix(character.Length == 0 ? 1 : character.Length);
  }
  return text;
}

}  // namespace common

#endif
