#include "lsp/document/text_document.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace lsp {

TextDocument::TextDocument(std::string text, int64_t version) : DocumentVersion(version) {
  ReplaceAll(std::move(text));
}

std::string_view TextDocument::Line(std::size_t line) const {
  const std::size_t start = LineStarts[line];
  return std::string_view(Content).substr(start, LineEnd(line) - start);
}

std::size_t TextDocument::LineEnd(std::size_t line) const {
  if (line + 1 >= LineStarts.size()) return Content.size();
  std::size_t end = LineStarts[line + 1] - 1;
  if (Content[end] == '\n' && end > LineStarts[line] && Content[end - 1] == '\r') --end;
  return end;
}

std::optional<std::size_t> TextDocument::OffsetOf(Position position,
                                                  PositionEncoding encoding) const {
  if (position.Line >= LineStarts.size()) return std::nullopt;
  return LineStarts[position.Line] +
         BytesOfUnits(Line(position.Line), position.Character, encoding);
}

Position TextDocument::PositionOf(std::size_t offset, PositionEncoding encoding) const {
  offset = std::min(offset, Content.size());
  const std::size_t line = LineOf(offset);
  const std::size_t start = LineStarts[line];
  return {line, UnitsOf(std::string_view(Content).substr(start, offset - start), encoding)};
}

std::size_t TextDocument::LineOf(std::size_t offset) const {
  const auto after = std::upper_bound(LineStarts.begin(), LineStarts.end(), offset);
  return static_cast<std::size_t>(after - LineStarts.begin()) - 1;
}

void TextDocument::ScanLineStarts(std::size_t from, std::size_t to,
                                  std::vector<uint32_t>& starts) const {
  const char* const bytes = Content.data();
  // Where the next CR and the next LF stand, each looked for again only
  // once it is passed: a text without CRs is searched for them once.
  const auto find = [&](char c, std::size_t at) {
    const void* found = std::memchr(bytes + at, c, to - at);
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - bytes) : to;
  };
  std::size_t lf = find('\n', from);
  std::size_t cr = find('\r', from);
  for (;;) {
    const std::size_t next = std::min(lf, cr);
    if (next >= to) return;
    std::size_t start = next + 1;
    if (bytes[next] == '\r' && start < Content.size() && bytes[start] == '\n') ++start;
    starts.push_back(static_cast<uint32_t>(start));
    if (start > to) return;
    if (lf < start) lf = find('\n', start);
    if (cr < start) cr = find('\r', start);
  }
}

void TextDocument::ReplaceAll(std::string text) {
  Content = std::move(text);
  LineStarts.assign(1, 0);
  ScanLineStarts(0, Content.size(), LineStarts);
}

// Only the lines around the change are scanned again: from the start of the
// line before it, whose CR may meet an LF the change brings, to the end of
// the new text. The line starts after the change move with it.
void TextDocument::Replace(std::size_t start, std::size_t end, std::string_view text) {
  const std::size_t line = LineOf(start);
  const std::size_t kept = line > 0 ? line - 1 : 0;
  const std::size_t from = LineStarts[kept];
  Content.replace(start, end - start, text);
  const std::size_t newEnd = start + text.size();
  std::vector<uint32_t> starts(LineStarts.begin(),
                               LineStarts.begin() + static_cast<long>(kept) + 1);
  ScanLineStarts(from, newEnd, starts);
  const auto after = std::upper_bound(LineStarts.begin(), LineStarts.end(), end);
  for (auto old = after; old != LineStarts.end(); ++old) {
    const std::size_t moved = *old - end + newEnd;
    if (moved > starts.back()) starts.push_back(static_cast<uint32_t>(moved));
  }
  LineStarts = std::move(starts);
}

}  // namespace lsp
