/*
 * Converts between the compile's characters and the client's units, going through the bytes of the
 * line in both directions. The client counts the byte-order mark and the compile does not, so
 * CompiledLine cuts it off the first line and MarkUnits gives the width to add or take away.
 */
#include "lsp/server/protocol_positions.h"

#include "language/source_encoding.h"
#include "lsp/server/request_params.h"

namespace lsp {

std::string_view ProtocolPositions::CompiledLine(uint32_t line) const {
  std::string_view text = Document.Line(line);
  if (line == 0 && ByteOrderMark) text.remove_prefix(glosa::Utf8ByteOrderMark.size());
  return text;
}

std::size_t ProtocolPositions::MarkUnits(uint32_t line) const {
  // The mark is three units in UTF-8 and one in UTF-16.
  return line == 0 && ByteOrderMark ? UnitsOf(glosa::Utf8ByteOrderMark, Encoding) : 0;
}

Position ProtocolPositions::ToProtocol(uint32_t line, uint32_t character) const {
  // A line past the end becomes the start of the last line, where FromProtocol gives none.
  if (line >= Document.LineCount()) return {Document.LineCount() - 1, 0};
  const std::string_view text = CompiledLine(line);
  const std::size_t bytes = BytesOfCharacters(text, character);
  return {line, MarkUnits(line) + UnitsOf(text.substr(0, bytes), Encoding)};
}

Range ProtocolPositions::ToProtocol(const LineSpan& span) const {
  return {ToProtocol(span.Line, span.Start), ToProtocol(span.Line, span.End)};
}

std::optional<SourcePoint> ProtocolPositions::FromProtocol(Position position) const {
  if (position.Line >= Document.LineCount()) return std::nullopt;
  const auto line = static_cast<uint32_t>(position.Line);
  const std::size_t mark = MarkUnits(line);
  const std::string_view text = CompiledLine(line);
  // The test keeps the unsigned subtraction from wrapping: with a mark of 1 unit, character 5
  // gives 4, and characters 0 and 1 both give 0.
  const std::size_t units = position.Character > mark ? position.Character - mark : 0;
  const std::size_t bytes = BytesOfUnits(text, units, Encoding);
  return SourcePoint{line, static_cast<uint32_t>(CharactersIn(text.substr(0, bytes)))};
}

uint32_t ProtocolPositions::LineCharacters(uint32_t line) const {
  if (line >= Document.LineCount()) return 0;
  const std::string_view text = CompiledLine(line);
  return static_cast<uint32_t>(CharactersIn(text));
}

Json ToJson(Position position) {
  return {{"line", position.Line}, {"character", position.Character}};
}

Json ToJson(const Range& range) {
  return {{"start", ToJson(range.Start)}, {"end", ToJson(range.End)}};
}

Position PositionParam(const Json& params) {
  const Json& position = ObjectField(params, "position");
  return {UnsignedField(position, "line"), UnsignedField(position, "character")};
}

}  // namespace lsp
