#ifndef GLOSA_HOST_UPPER_CASE_H
#define GLOSA_HOST_UPPER_CASE_H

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

// Upper-cases a short string in place.
inline void UpperCase(std::string& text) {
  for (char& c : text) c = UpperCaseLetter(c);
}

}  // namespace glosa

#endif
