#ifndef LSP_ANALYSIS_SOURCE_MODEL_H
#define LSP_ANALYSIS_SOURCE_MODEL_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "glosa/diagnostics/message.h"

// What one compile of a help source found in it, for the requests of an
// editor. Places count as the compiler does: lines from 0, characters from
// 0 within the line, a character being one of code page 850 (one code
// point of the editor's text), a byte-order mark before the first line
// not counted. Names are in code page 850, as the compiler holds them.
namespace lsp {

struct LineSpan {
  uint32_t Line = 0;
  uint32_t Start = 0;
  uint32_t End = 0;
  bool Holds(uint32_t line, uint32_t character) const {
    return line == Line && character >= Start && character < End;
  }
  friend bool operator==(const LineSpan&, const LineSpan&) = default;
};

// A distinct name of the source, defined or only referred to: the compiler
// compares names without regard to the case of a to z.
struct NameInfo {
  // Upper-cased, as the compiler's table keys it.
  std::string Key;
  // As first met, which the unit's constant is made of.
  std::string FirstForm;
  // The header name that defines it, if any (in Definitions).
  std::optional<std::size_t> Definition;
};

// A name in a topic's header.
struct Definition {
  uint32_t Name = 0;
  std::string Written;
  uint16_t Context = 0;
  LineSpan Place;
  std::size_t Topic = 0;
};

// A reference: '{' shown [ ':' target ] '}'.
struct Reference {
  uint32_t Name = 0;
  // From the brace to the closing brace, both included.
  LineSpan Whole;
  LineSpan Shown;
  // The target as written: the shown text itself when there is no ':'.
  LineSpan Target;
  bool Named = false;
  std::size_t Topic = 0;
};

struct Topic {
  // The header's line, or the line lost in its place when it has none.
  uint32_t HeaderLine = 0;
  // The last line of its text, the header's when it has none.
  uint32_t LastLine = 0;
  // Its names in the header's order.
  std::vector<std::size_t> Definitions;
  // Where its text begins, shown as a reader sees it: what a list of topics
  // shows of it (UTF-8).
  std::string FirstLine;
  // The lines of its fixed paragraphs, from their first line of text.
  std::vector<LineSpan> FixedLines;
};

// A report of the compiler, or of what --check finds that the source can
// show.
struct Finding {
  glosa::Severity Level = glosa::Severity::Warning;
  std::string Id;
  // UTF-8, in the language asked for.
  std::string Text;
  LineSpan Place;
  // Reported after the compiler's first error, which would have ended the
  // run there.
  bool AfterError = false;
  // For an unresolved reference, the name it lacks.
  std::optional<uint32_t> Name;
};

struct SourceModel {
  std::vector<Topic> Topics;
  std::vector<Definition> Definitions;
  // In source order.
  std::vector<Reference> References;
  std::vector<NameInfo> Names;
  std::vector<Finding> Findings;
  // The first character's place of a byte-order mark that the compiler
  // drops before the first line.
  bool ByteOrderMark = false;

  std::optional<uint32_t> NameOfKey(std::string_view key) const;
  // What stands at a place: a reference, or a header's name.
  const Reference* ReferenceAt(uint32_t line, uint32_t character) const;
  const Definition* DefinitionAt(uint32_t line, uint32_t character) const;

  std::unordered_map<std::string, uint32_t> NamesByKey;
};

}  // namespace lsp

#endif
