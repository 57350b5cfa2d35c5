#ifndef TEXT_UPPER_CASE_H
#define TEXT_UPPER_CASE_H

#include <cstdint>
#include <string>

namespace glosa {

// Only a to z have capitals here: accented letters stay as they are, so
// names that differ in them are different names.
constexpr char UpperCaseLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool IsLowerCaseLetter(char c) {
  return c >= 'a' && c <= 'z';
}

constexpr char LowerCaseLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Upper-cases the eight bytes of a word at once, as UpperCaseLetter does
// each byte.
constexpr uint64_t UpperCaseWord(uint64_t word) {
  constexpr uint64_t Ones = 0x0101010101010101u;
  constexpr uint64_t HighBits = Ones * 0x80;
  // A byte's low seven bits plus a bias reach its high bit from 'a' on, or
  // from past 'z' on; no sum carries into the next byte.
  const uint64_t low = word & ~HighBits;
  const uint64_t fromA = low + Ones * (0x80 - 'a');
  const uint64_t pastZ = low + Ones * (0x80 - 'z' - 1);
  const uint64_t lowerCase = fromA & ~pastZ & ~word & HighBits;
  // The high bit of each letter, moved to the bit that tells the cases apart.
  return word ^ (lowerCase >> 2);
}

// Upper-cases a short string in place.
inline void UpperCase(std::string& text) {
  for (char& c : text) c = UpperCaseLetter(c);
}

}  // namespace glosa

#endif
