/*
 * Decides whether a source is UTF-8 or code page 850, and converts UTF-8 lines to code page 850.
 * Utf8Scanner takes the source in pieces, in order, and carries a sequence cut at the end of one
 * piece over to the next; EncodingOf reads its verdict once all pieces are in. Both the scanner
 * and the line conversion skip ASCII runs with AsciiPrefix and decode only what lies between them.
 */
#include "language/source_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/utf8.h"
#include "text/code_page_850.h"

namespace glosa {

// Eight bytes at a time: sources are mostly ASCII.
std::size_t AsciiPrefix(std::string_view bytes) {
  constexpr uint64_t HighBits = 0x8080808080808080ull;
  std::size_t at = 0;
  for (uint64_t word; at + sizeof word <= bytes.size(); at += sizeof word) {
    std::memcpy(&word, bytes.data() + at, sizeof word);
    // The byte loop below then finds the exact place inside this word; it also handles the last
    // bytes, fewer than eight.
    if ((word & HighBits) != 0) break;
  }
  while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) < 0x80) ++at;
  return at;
}

void Utf8Scanner::Scan(std::string_view bytes) {
  // If the pending sequence is still incomplete, it has taken all the bytes, and the loop returns
  // at once without overwriting Pending.
  bytes = CompletePending(bytes);
  while (!Broken) {
    bytes.remove_prefix(AsciiPrefix(bytes));
    if (bytes.empty()) return;
    const std::size_t length = common::Utf8SequenceLength(static_cast<unsigned char>(bytes[0]));
    if (length == 0) {
      Broken = true;
    } else if (length > bytes.size()) {
      PendingLength = bytes.size();
      std::copy(bytes.begin(), bytes.end(), Pending.begin());
      return;
    } else {
      CheckSequence(bytes.substr(0, length));
      bytes.remove_prefix(length);
    }
  }
}

std::string_view Utf8Scanner::CompletePending(std::string_view bytes) {
  if (PendingLength == 0 || Broken) return bytes;
  const std::size_t length = common::Utf8SequenceLength(static_cast<unsigned char>(Pending[0]));
  // With E2 95 pending, the length is 3, so one byte is taken from the new piece; an empty piece
  // gives none.
  const std::size_t taken = std::min(length - PendingLength, bytes.size());
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(taken),
            Pending.begin() + static_cast<std::ptrdiff_t>(PendingLength));
  PendingLength += taken;
  if (PendingLength == length) {
    CheckSequence(std::string_view(Pending.data(), length));
    PendingLength = 0;
  }
  return bytes.substr(taken);
}

void Utf8Scanner::CheckSequence(std::string_view sequence) {
  if (common::DecodeUtf8(sequence).Length == 0) Broken = true;
  MultiByte = true;
}

// A marked source is UTF-8 even if a later sequence is ill-formed.
SourceEncoding EncodingOf(bool marked, const Utf8Scanner& wholeSource) {
  return marked || wholeSource.WellFormedWithMultiByte() ? SourceEncoding::Utf8
                                                         : SourceEncoding::Cp850;
}

SourceEncoding EncodingOf(std::string_view source) {
  Utf8Scanner scanner;
  scanner.Scan(source);
  return EncodingOf(source.starts_with(Utf8ByteOrderMark), scanner);
}

ConvertedLine Utf8LineToCp850(std::string_view utf8, std::string& cp850, std::size_t maxLength) {
  cp850.clear();
  while (!utf8.empty()) {
    const std::size_t ascii = AsciiPrefix(utf8);
    cp850.append(utf8.substr(0, ascii));
    utf8.remove_prefix(ascii);
    // An ASCII run is appended whole and may overshoot, so it is cut back here.
    if (cp850.size() > maxLength) {
      cp850.resize(maxLength);
      return {LineConversion::TooLong};
    }
    if (utf8.empty()) break;
    const common::Utf8Character character = common::DecodeUtf8(utf8);
    if (character.Length == 0) return {LineConversion::IllFormed};
    const std::optional<char> byte = Cp850FromCodePoint(character.CodePoint);
    if (!byte) return {LineConversion::MissingCharacter, character.CodePoint};
    // Tested only after decoding, so an ill-formed or missing character just past the limit is
    // reported as that, not as TooLong.
    if (cp850.size() == maxLength) return {LineConversion::TooLong};
    cp850 += *byte;
    utf8.remove_prefix(character.Length);
  }
  return {LineConversion::Done};
}

}  // namespace glosa
