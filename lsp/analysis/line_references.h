#ifndef LSP_ANALYSIS_LINE_REFERENCES_H
#define LSP_ANALYSIS_LINE_REFERENCES_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

// A reference within a line, in characters: from its brace to its closing
// brace, both included, and where its target begins and ends.
struct LineReference {
  uint32_t Start = 0;
  uint32_t End = 0;
  uint32_t TargetStart = 0;
  uint32_t TargetEnd = 0;
};

// The references of a line of text, in code page 850, as the compiler's
// paragraph collector reads them, whatever the line's length, and the brace
// of a reference it leaves open, after which it reads nothing.
struct LineReferences {
  std::vector<LineReference> References;
  std::optional<uint32_t> Unclosed;
};

LineReferences ScanLineReferences(std::string_view line);

// The line in code page 850, one byte a character: '?' for one the code
// page lacks, so that every character keeps its place.
std::string Cp850Characters(std::string_view utf8);

}  // namespace lsp

#endif
