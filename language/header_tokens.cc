#include "language/header_tokens.h"

namespace glosa {

void SkipBlanks(std::string_view line, std::size_t& position) {
  while (position < line.size() && IsHeaderBlank(line[position])) ++position;
}

// identifier -> idchar { idchar }    idchar: a letter a-z or A-Z, a digit, '_'
void ScanIdentifier(std::string_view line, std::size_t& position) {
  while (position < line.size() && IsIdentifierChar(line[position])) ++position;
}

// token -> { blank } ( identifier | any other single byte )    blank: ' ' or 8
std::string_view NextToken(std::string_view line, std::size_t& position) {
  SkipBlanks(line, position);
  const std::size_t start = position;
  if (start >= line.size()) return {};
  ++position;
  if (IsIdentifierChar(line[start])) ScanIdentifier(line, position);
  return line.substr(start, position - start);
}

}  // namespace glosa
