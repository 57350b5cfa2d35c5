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

// Whether the bytes tell where the next line ends: they hold its end (and
// the character after a CR), or more characters than a line may have.
bool HoldsLineEnd(std::string_view bytes) {
  const std::string_view scanned = bytes.substr(0, MaxSourceLine + 1);
  const std::size_t end = LineEndIn(scanned);
  if (end == scanned.size()) return scanned.size() > MaxSourceLine;
  return end + (scanned[end] == '\r' ? 2 : 1) <= bytes.size();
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
  ++Count;
  // Most lines lie whole in the bytes at hand, which only code page 850
  // (and ASCII) shows as they stand.
  if (!LinePushedBack && !ViewLine(Ahead)) ReadPhysicalLine(source);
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
  if (UnskippedBytes > 0) Consume(source, std::exchange(UnskippedBytes, 0));
  const std::string_view bytes = LineBytes(source);
  const bool utf8 = Encoding == SourceEncoding::Utf8;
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

std::string_view LineReader::LineBytes(Stream& source) {
  if (!MarkRead) ReadByteOrderMark(source);
  bool sourceEnds = false;
  while (!Encoding) {
    const std::string_view bytes = BytesAt(source);
    const std::string_view ascii = bytes.substr(0, AsciiPrefix(bytes));
    const bool allAscii = ascii.size() == bytes.size();
    if (HoldsLineEnd(ascii) || (allAscii && sourceEnds)) return ascii;
    if (allAscii) {
      // A line cut by the end of a buffer, or by a pipe's piece: a byte
      // more, so that no byte past the line's end is read before it.
      sourceEnds = !HaveAtLeast(source, bytes.size() + 1);
    } else {
      SettleEncoding(source);
    }
  }
  return BytesAt(source);
}

// The mark may come in pieces from a pipe: what is not the mark is held back.
void LineReader::ReadByteOrderMark(Stream& source) {
  MarkRead = true;
  HaveAtLeast(source, Utf8ByteOrderMark.size());
  if (!BytesAt(source).starts_with(Utf8ByteOrderMark)) return;
  Consume(source, Utf8ByteOrderMark.size());
  Encoding = SourceEncoding::Utf8;
}

// At the start of the first line with a byte beyond ASCII. A source in code
// page 850 is as a rule ill-formed UTF-8 at once, in the bytes at hand.
void LineReader::SettleEncoding(Stream& source) {
  Utf8Scanner scanner;
  scanner.Scan(BytesAt(source));
  if (scanner.IllFormed()) {
    Encoding = SourceEncoding::Cp850;
  } else if (source.CanSeek()) {
    SettleBySeekingBack(source, scanner);
  } else {
    SettleByHoldingBack(source, scanner);
  }
}

// The verdict is the one all of the source gives, and nothing stays held.
void LineReader::SettleBySeekingBack(Stream& source, Utf8Scanner& scanner) {
  const int32_t lineStart = source.GetPosition() - static_cast<int32_t>(HeldBytes());
  if (HeldBytes() > 0) {
    HeldUsed = Held.size();
  } else {
    source.Skip(source.Peek().size());
  }
  for (std::string_view bytes = source.Peek(); !bytes.empty() && !scanner.IllFormed();
       bytes = source.Peek()) {
    scanner.Scan(bytes);
    source.Skip(bytes.size());
  }
  Encoding = EncodingOf(false, scanner);
  source.Seek(lineStart);
}

void LineReader::SettleByHoldingBack(Stream& source, Utf8Scanner& scanner) {
  if (HeldBytes() == 0) HoldMore(source, source.Peek().size());
  bool sourceEnds = false;
  while (!scanner.IllFormed() && !sourceEnds && HeldBytes() < MaxHeldBack) {
    // Where the bytes taken now begin, once those used are gone.
    const std::size_t scanned = HeldBytes();
    sourceEnds = !HoldMore(source, MaxHeldBack);
    scanner.Scan(std::string_view(Held).substr(scanned));
  }
  // So much well-formed UTF-8 is no text in code page 850.
  Encoding = sourceEnds || scanner.IllFormed() ? EncodingOf(false, scanner) : SourceEncoding::Utf8;
}

std::string_view LineReader::BytesAt(Stream& source) {
  if (HeldBytes() > 0) return std::string_view(Held).substr(HeldUsed);
  return source.Peek();
}

void LineReader::Consume(Stream& source, std::size_t count) {
  if (HeldBytes() > 0) {
    HeldUsed += count;
  } else {
    source.Skip(count);
  }
}

bool LineReader::HoldMore(Stream& source, std::size_t most) {
  const std::string_view bytes = source.Peek();
  if (bytes.empty()) return false;
  Held.erase(0, HeldUsed);
  HeldUsed = 0;
  const std::string_view taken = bytes.substr(0, most);
  Held.append(taken);
  source.Skip(taken.size());
  return true;
}

bool LineReader::HaveAtLeast(Stream& source, std::size_t count) {
  while (BytesAt(source).size() < count) {
    // The source's bytes at hand are held back first, with what follows.
    if (HeldBytes() == 0 && !HoldMore(source, count)) return false;
    if (!HoldMore(source, count - HeldBytes())) return false;
  }
  return true;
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
  for (; !bytes.empty(); bytes = BytesAt(source)) {
    // One byte past the limit shows that the line is too long.
    const std::string_view scanned = bytes.substr(0, limit + 1 - text.size());
    const std::size_t taken = LineEndIn(scanned);
    text.append(scanned.substr(0, taken));
    if (taken < scanned.size()) {
      const bool carriageReturn = scanned[taken] == '\r';
      // The character after a CR, its LF as a rule, goes at once when it is
      // at hand and one byte long.
      if (carriageReturn && taken + 1 < bytes.size() && IsOneByte(bytes[taken + 1])) {
        Consume(source, taken + 2);
        return LineEnd::CarriageReturnAndCharacter;
      }
      Consume(source, taken + 1);
      return carriageReturn ? LineEnd::CarriageReturn : LineEnd::LineFeed;
    }
    Consume(source, taken);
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
  std::string_view bytes = BytesAt(source);
  if (bytes.empty()) return;
  Consume(source, 1);
  if (Encoding != SourceEncoding::Utf8) return;
  for (bytes = BytesAt(source); !bytes.empty() && IsUtf8Continuation(bytes[0]);
       bytes = BytesAt(source)) {
    Consume(source, 1);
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
  std::string shown = "?";
  if (!Report.OnConsole()) {
    shown.clear();
    common::AppendUtf8(shown, missing);
  }
  Report.FatalErrorAt(Report.AtColumn(LineBuffer, column), messages::MissingCharacter, shown,
                      common::CodePointName(missing), column);
}

void LineReader::Refuse(const ErrorMessage<>& message, int32_t column) {
  // The characters of the line that were taken stand before the column.
  Report.FatalErrorAt(Report.AtColumn(LineBuffer, column), message);
}

}  // namespace glosa
