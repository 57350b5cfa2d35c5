#ifndef LSP_DOCUMENT_TEXT_DOCUMENT_H
#define LSP_DOCUMENT_TEXT_DOCUMENT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/document/position_encoding.h"

namespace lsp {

// A place in a document as the protocol gives it: a line from 0 and a
// character in units of the encoding.
struct Position {
  std::size_t Line = 0;
  std::size_t Character = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Range {
  Position Start;
  Position End;
  friend bool operator==(const Range&, const Range&) = default;
};

// The text of an open document, in UTF-8 as the editor holds it, with
// where each line begins. Lines end at LF, CR LF or a lone CR, as the
// protocol counts them.
class TextDocument {
 public:
  TextDocument(std::string text, int64_t version);

  const std::string& Text() const { return Content; }
  int64_t Version() const { return DocumentVersion; }
  std::size_t LineCount() const { return LineStarts.size(); }
  // The line without its line end.
  std::string_view Line(std::size_t line) const;
  std::size_t LineStart(std::size_t line) const { return LineStarts[line]; }

  // The byte of a position; none for a line past the last. A character past
  // the line's end stands for the end, as the protocol has it.
  std::optional<std::size_t> OffsetOf(Position position, PositionEncoding encoding) const;
  Position PositionOf(std::size_t offset, PositionEncoding encoding) const;
  std::size_t LineOf(std::size_t offset) const;

  // Replaces the bytes from start to end (end >= start, both within the
  // text) by the new text.
  void Replace(std::size_t start, std::size_t end, std::string_view text);
  void ReplaceAll(std::string text);
  void SetVersion(int64_t version) { DocumentVersion = version; }

 private:
  // The line starts that follow the line breaks of the text from byte from
  // to byte to, where a line begins at from.
  void ScanLineStarts(std::size_t from, std::size_t to, std::vector<uint32_t>& starts) const;
  // Where the line that holds the offset ends, before its line end.
  std::size_t LineEnd(std::size_t line) const;

  std::string Content;
  int64_t DocumentVersion;
  // Byte offsets; the first is 0. Held in 32 bits: no document of the
  // protocol comes near 4 GB.
  std::vector<uint32_t> LineStarts;
};

}  // namespace lsp

#endif
