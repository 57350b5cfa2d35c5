/*
 * Turns the defined names of a context table into a C header: a comment, an include guard and one
 * define line for each name, in the order of the table's keys. The writes are not checked one by
 * one, since a failed stream ignores later ones and keeps its Status. A separate search, which
 * writes nothing, looks for a name that cannot be part of a C identifier.
 */
#include "glosa/symbols/symbol_header_writer.h"

#include <algorithm>

#include "glosa/symbols/constant_line.h"
#include "language/file_name.h"
#include "language/header_tokens.h"
#include "text/upper_case.h"

namespace glosa {

namespace {

// Expects letters already upper-cased: a lower-case one would be refused.
bool IsCNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A name that would end the comment early is broken where it would.
std::string CommentSafe(std::string_view text) {
  std::string safe;
  for (std::size_t i = 0; i < text.size(); ++i) {
    safe += text[i];
    // The star is copied already, so the blank lands between it and the slash of the next round.
    if (text[i] == '*' && i + 1 < text.size() && text[i + 1] == '/') safe += ' ';
  }
  return safe;
}

}  // namespace

std::string IncludeGuard(std::string_view fileName) {
  const FileNameParts parts = SplitFileName(fileName);
  // This start also allows a file name that begins with a digit.
  std::string guard = "GLOSA_";
  for (const char c : fileName.substr(parts.Directory.size())) {
    const char upper = UpperCaseLetter(c);
    guard += IsCNameCharacter(upper) ? upper : '_';
  }
  return guard;
}

std::optional<std::string> NameMakingNoCIdentifier(const ContextTable& table) {
  std::optional<std::string> found;
  table.ForEach([&](const ContextSymbol& entry) {
    const std::string_view name = entry.Name.View();
    // ForEach visits the whole table, so the test of found keeps the first match. Undefined names
    // are passed over, as they get no line.
    if (!found && entry.Resolved && !std::ranges::all_of(name, IsIdentifierChar)) {
      found = std::string(name);
    }
  });
  return found;
}

void WriteSymbolHeader(Stream& stream, std::string_view fileName, std::string_view sourceName,
                       const ContextTable& table) {
  const std::string guard = IncludeGuard(fileName);
  WriteText(stream, "/* Help context numbers of " + CommentSafe(sourceName) +
                        ", written by glosa: change the source, not this file. */\n");
  WriteText(stream, "#ifndef " + guard + "\n#define " + guard + "\n\n");
  table.ForEach([&](const ContextSymbol& entry) {
    // An undefined name has no number yet, only the initial 0.
    if (entry.Resolved) WriteConstantLine(stream, CDefinition, entry.Name.View(), entry.Value);
  });
  WriteText(stream, "\n#endif\n");
}

}  // namespace glosa
