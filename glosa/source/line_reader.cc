#include "glosa/source/line_reader.h"

#include <utility>

#include "common/utf8.h"
#include "glosa/diagnostics/messages.h"
#include "text/byte_search.h"

namespace glosa {

namespace {

// A character of code page 850 takes at most 4 bytes in UTF-8: a line with
// more bytes than this has too many characters, or one the code page lacks.
constexpr std::size_t MaxUtf8Line = 4 * (MaxSourceLine + 1);
// Where a line too long is told.
constexpr auto FirstCharacterTooMany = static_cast<int32_t>(MaxSourceLine + 1);

// Where the first CR or LF stands, or the size when there is none.
std::size_t LineEndIn(std::string_view bytes) {
  return FirstOf<'\n', '\r'>(bytes);
}

bool IsUtf8Continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Reads the source once from its start to decide how it is read. Leaves the
// stream where the text begins, after the byte-order mark.
SourceEncoding DetectSourceEncoding(Stream& source) {
  Utf8Scanner scanner;
  std::string start;
  for (std::string_view bytes = source.Peek(); !bytes.empty() && !scanner.IllFormed();
       bytes = source.Peek()) {
    start.append(bytes.substr(0, Utf8ByteOrderMark.size() - start.size()));
    // The mark says it all; no need to read on.
    if (start == Utf8ByteOrderMark) break;
    scanner.Scan(bytes);
    source.Skip(bytes.size());
  }
  const bool marked = start == Utf8ByteOrderMark;
  source.Seek(marked ? static_cast<int32_t>(Utf8ByteOrderMark.size()) : 0);
  return EncodingOf(marked, scanner);
}

}  // namespace

LineReader::LineReader(Diagnostics& diagnostics) : Report(diagnostics) {
  // Room for the longest line, so that reading allocates nothing.
  LineBuffer.reserve(MaxSourceLine + 1);
}

// line -> { byte } ( CR [ character ] | LF | end )    (at most 253
// characters, counted in code page 850; once the source has failed or
// ended, every line is the lone byte 26)
std::string_view LineReader::ReadLine(Stream& source) {
  // Once the source has failed, even a line put back is gone.
  if (source.Status != StatusOk) return EndLine;
  if (!Encoding) Encoding = DetectSourceEncoding(source);
  // Most lines lie whole in the bytes at hand, which only code page 850
  // shows as they stand.
  if (!LinePushedBack && !ViewLine(Ahead)) ReadPhysicalLine(source);
  ++Count;
  LinePushedBack = false;
  return Line;
}

void LineReader::UnreadLine(std::string_view line) {
  // The line just read comes back as it stands, wherever it lies.
  if (line.data() != Line.data() || line.size() != Line.size()) {
    LineBuffer.assign(line);
    Line = LineBuffer;
  }
  LinePushedBack = true;
  --Count;
}

// skip -> { emptyline }
void LineReader::SkipEmptyLines(Stream& source) {
  std::string_view line;
  while (line.empty()) line = ReadLine(source);
  UnreadLine(line);
}

void LineReader::ResumeAfter(LineNumber line) {
  Ahead = {};
  UnskippedBytes = 0;
  LinePushedBack = false;
  Count = line;
}

// The end of the source shows as one last empty line, counted, after which
// the stream has failed: so after a last line with or without a line end.
void LineReader::ReadPhysicalLine(Stream& source) {
  const bool utf8 = Encoding == SourceEncoding::Utf8;
  if (UnskippedBytes > 0) source.Skip(std::exchange(UnskippedBytes, 0));
  const std::string_view bytes = source.Peek();
  if (!utf8 && ViewLine(bytes)) return;
  Ahead = {};
  std::string& text = utf8 ? Utf8Line : LineBuffer;
  text.clear();
  const LineEnd end = TakeLine(source, bytes, text, utf8 ? MaxUtf8Line : MaxSourceLine);
  if (end == LineEnd::CarriageReturn) DropCharacter(source);
  if (end == LineEnd::None && text.empty() && source.Status == StatusOk) {
    // The read past the end, which the stream records in its status.
    char byte = 0;
    source.Read(&byte, 1);
  }
  if (utf8) ConvertFromUtf8();
  Line = LineBuffer;
}

// Code page 850 only: every byte is a character, as it stands.
bool LineReader::ViewLine(std::string_view bytes) {
  if (bytes.empty()) return false;
  // One byte past the limit shows that the line is too long.
  const std::string_view scanned = bytes.substr(0, MaxSourceLine + 1);
  const std::size_t end = LineEndIn(scanned);
  if (end == scanned.size()) return false;
  // The character after a CR, its LF as a rule, goes with it.
  const std::size_t endLength = scanned[end] == '\r' ? 2 : 1;
  if (end + endLength > bytes.size()) return false;
  Line = bytes.substr(0, end);
  UnskippedBytes += end + endLength;
  Ahead = bytes.substr(end + endLength);
  return true;
}

LineReader::LineEnd LineReader::TakeLine(Stream& source, std::string_view bytes, std::string& text,
                                         std::size_t limit) {
  for (; !bytes.empty(); bytes = source.Peek()) {
    // One byte past the limit shows that the line is too long.
    const std::string_view scanned = bytes.substr(0, limit + 1 - text.size());
    const std::size_t taken = LineEndIn(scanned);
    text.append(scanned.substr(0, taken));
    if (taken < scanned.size()) {
      const bool carriageReturn = scanned[taken] == '\r';
      // The character after a CR, its LF as a rule, goes at once when it is
      // at hand and one byte long.
      if (carriageReturn && taken + 1 < bytes.size() && IsOneByte(bytes[taken + 1])) {
        source.Skip(taken + 2);
        return LineEnd::CarriageReturnAndCharacter;
      }
      source.Skip(taken + 1);
      return carriageReturn ? LineEnd::CarriageReturn : LineEnd::LineFeed;
    }
    source.Skip(taken);
    if (text.size() > limit) {
      if (Encoding == SourceEncoding::Utf8) ConvertFromUtf8();
      Refuse(messages::LineTooLong, FirstCharacterTooMany);
    }
  }
  return LineEnd::None;
}

bool LineReader::IsOneByte(char byte) const {
  return Encoding != SourceEncoding::Utf8 || static_cast<unsigned char>(byte) < 0x80;
}

// The character after a lone CR is lost, whatever it is; in UTF-8 that is
// all the bytes of the character.
void LineReader::DropCharacter(Stream& source) {
  std::string_view bytes = source.Peek();
  if (bytes.empty()) return;
  source.Skip(1);
  if (Encoding != SourceEncoding::Utf8) return;
  for (bytes = source.Peek(); !bytes.empty() && IsUtf8Continuation(bytes[0]);
       bytes = source.Peek()) {
    source.Skip(1);
  }
}

// A failed conversion stops at the character it could not take: the
// characters before it are converted.
void LineReader::ConvertFromUtf8() {
  const ConvertedLine converted = Utf8LineToCp850(Utf8Line, LineBuffer, MaxSourceLine);
  const auto column = static_cast<int32_t>(LineBuffer.size() + 1);
  switch (converted.Outcome) {
    case LineConversion::Done:
      return;
    case LineConversion::MissingCharacter:
      RefuseCharacter(converted.Missing, column);
    case LineConversion::IllFormed:
      Refuse(messages::IllFormedUtf8, column);
    case LineConversion::TooLong:
      Refuse(messages::LineTooLong, FirstCharacterTooMany);
  }
}

// The console speaks code page 850, which cannot show the character: it
// names it by its code point alone.
void LineReader::RefuseCharacter(char32_t missing, int32_t column) {
  ++Count;
  std::string shown = "?";
  if (!Report.OnConsole()) {
    shown.clear();
    common::AppendUtf8(shown, missing);
  }
  Report.FatalErrorAt(Report.AtColumn(column), messages::MissingCharacter, shown,
                      common::CodePointName(missing), column);
}

void LineReader::Refuse(const ErrorMessage<>& message, int32_t column) {
  // The report names the line being read, which is not counted yet.
  ++Count;
  Report.FatalErrorAt(Report.AtColumn(column), message);
}

}  // namespace glosa
