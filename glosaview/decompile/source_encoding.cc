#include "glosaview/decompile/source_encoding.h"

#include "common/utf8.h"

namespace glosaview {

void SourceEncoding::Add(std::string_view piece) {
  if (!Started && !piece.empty()) {
    Started = true;
    Marked = piece.starts_with(ByteOrderMark);
  }
  while (Valid && !piece.empty()) {
    const std::size_t length = common::DecodeUtf8(piece).Length;
    Valid = length != 0;
    MultiByte = MultiByte || length > 1;
    piece.remove_prefix(length);
  }
}

bool ReadsAsUtf8(std::string_view bytes) {
  SourceEncoding encoding;
  encoding.Add(bytes);
  return encoding.ReadsAsUtf8();
}

}  // namespace glosaview
