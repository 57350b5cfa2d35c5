#ifndef COMMON_UTF8_H
#define COMMON_UTF8_H

#include <string>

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

}  // namespace common

#endif
