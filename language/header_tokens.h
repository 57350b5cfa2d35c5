#ifndef LANGUAGE_HEADER_TOKENS_H
#define LANGUAGE_HEADER_TOKENS_H

#include <cstddef>
#include <string_view>

namespace glosa {

// What a header line's first token is; a line of text must not begin with it.
inline constexpr char HeaderStart = '.';

// What may stand between the tokens of a header: a space or byte 8.
constexpr bool IsHeaderBlank(char c) {
  return c == ' ' || c == '\b';
}

// The characters of a name that is more than one character long: the
// letters a to z and A to Z, the digits and '_'.
constexpr bool IsIdentifierChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Positions are 0-based indexes into the line; line.size() is its end.
void SkipBlanks(std::string_view line, std::size_t& position);
void ScanIdentifier(std::string_view line, std::size_t& position);
// The next token (empty at the end of the line), position moved past it.
std::string_view NextToken(std::string_view line, std::size_t& position);

}  // namespace glosa

#endif
