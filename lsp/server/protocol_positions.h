#ifndef LSP_SERVER_PROTOCOL_POSITIONS_H
#define LSP_SERVER_PROTOCOL_POSITIONS_H

#include <cstdint>
#include <optional>

#include "lsp/analysis/source_model.h"
#include "lsp/document/text_document.h"
#include "lsp/protocol/json_rpc.h"

namespace lsp {

// A place as the compile counts it: a line and a character of it.
struct SourcePoint {
  uint32_t Line = 0;
  uint32_t Character = 0;
};

// Turns the compile's places into the protocol's positions in the
// encoding the client chose, and back.
class ProtocolPositions {
 public:
  ProtocolPositions(const TextDocument& document, bool byteOrderMark, PositionEncoding encoding)
      : Document(document), ByteOrderMark(byteOrderMark), Encoding(encoding) {}

  Position ToProtocol(uint32_t line, uint32_t character) const;
  Range ToProtocol(const LineSpan& span) const;
  // None for a line past the document's last.
  std::optional<SourcePoint> FromProtocol(Position position) const;
  // The characters of a line, as the compile counts them.
  uint32_t LineCharacters(uint32_t line) const;
  PositionEncoding Units() const { return Encoding; }
  // The line's text as the compile reads it: without the byte-order mark.
  std::string_view CompiledLine(uint32_t line) const;

 private:
  // The units the byte-order mark takes before the compiled text of a line.
  std::size_t MarkUnits(uint32_t line) const;

  const TextDocument& Document;
  bool ByteOrderMark;
  PositionEncoding Encoding;
};

Json ToJson(Position position);
Json ToJson(const Range& range);
// The params' "position", or an error answer of the protocol.
Position PositionParam(const Json& params);

}  // namespace lsp

#endif
