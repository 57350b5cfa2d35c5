#ifndef GLOSA_SOURCE_LINE_READER_H
#define GLOSA_SOURCE_LINE_READER_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/stream.h"
#include "language/source_encoding.h"
#include "language/source_line.h"

namespace glosa {

// Turns the source's bytes into lines, with one line of push-back and the
// number of the current line. A line ends at LF, at CR LF, or at a lone CR,
// which takes the next character with it; a last line without a line end
// reads as if it had one. A UTF-8 source is converted to code page 850
// first, so lengths count its characters. A line that the source's buffer
// holds whole, with its end, is shown where it lies there: the reader moves
// the source on past the lines it has shown only when it needs more bytes.
//
// The encoding is settled as the source is read, never by reading all of it
// first, so that an endless source (/dev/zero) meets the line limit: lines
// of ASCII read alike in both, and the first line with another byte settles
// it. A source that can seek is then read on to the first ill-formed
// sequence or its end, and back; one that cannot (a pipe) has what it reads
// meanwhile held back, up to MaxHeldBack bytes, past which it is taken for
// UTF-8.
class LineReader {
 public:
  explicit LineReader(Diagnostics& diagnostics);

  // The line stays valid until the next call on the reader, if nothing else
  // calls on the source meanwhile.
  std::string_view ReadLine(Stream& source);
  void UnreadLine(std::string_view line);
  void SkipEmptyLines(Stream& source);
  // For a reader that goes on after a fatal error: the source has been
  // moved to the beginning of the line after line, which is read next.
  void ResumeAfter(LineNumber line);

  // Read by every report; only this class changes it. While a line is
  // read it is that line's number, so that a failure names it.
  const LineNumber& LineCount() const { return Count; }

  // What a source that cannot seek may have held back, unsettled.
  static constexpr std::size_t MaxHeldBack = std::size_t{1} << 20;

 private:
  // CarriageReturn leaves the character after it to drop.
  enum class LineEnd { CarriageReturn, CarriageReturnAndCharacter, LineFeed, None };

  void ReadPhysicalLine(Stream& source);
  // The bytes from the start of the next line on, settling the encoding
  // first where they must be read in one: while it is unsettled, only their
  // ASCII start, when it holds the line.
  std::string_view LineBytes(Stream& source);
  void ReadByteOrderMark(Stream& source);
  void SettleEncoding(Stream& source);
  void SettleBySeekingBack(Stream& source, Utf8Scanner& scanner);
  void SettleByHoldingBack(Stream& source, Utf8Scanner& scanner);
  // The bytes at hand: those held back, else the source's buffer.
  std::string_view BytesAt(Stream& source);
  void Consume(Stream& source, std::size_t count);
  std::size_t HeldBytes() const { return Held.size() - HeldUsed; }
  // Holds back up to most of the source's bytes after those held; false
  // when the source has none left.
  bool HoldMore(Stream& source, std::size_t most);
  // Holds back what it takes to have count bytes at hand; false when the
  // source ends first.
  bool HaveAtLeast(Stream& source, std::size_t count);
  // Shows the next line where it lies in the bytes at hand, if they hold all
  // of it and its end.
  bool ViewLine(std::string_view bytes);
  // Appends the line's bytes to text, up to its end or past limit bytes,
  // from the bytes at hand on.
  LineEnd TakeLine(Stream& source, std::string_view bytes, std::string& text, std::size_t limit);
  // A whole character: any byte in code page 850, ASCII in UTF-8.
  bool IsOneByte(char byte) const;
  void DropCharacter(Stream& source);
  void ConvertFromUtf8();
  // Reports at the line being read, at the column of its character.
  [[noreturn]] void Refuse(const ErrorMessage<>& message, int32_t column);
  [[noreturn]] void RefuseCharacter(char32_t missing, int32_t column);

  Diagnostics& Report;
  bool MarkRead = false;
  // None while the source has shown nothing but ASCII.
  std::optional<SourceEncoding> Encoding;
  // Bytes taken from the source that no line has taken yet, from HeldUsed.
  std::string Held;
  std::size_t HeldUsed = 0;
  // The current line: in the source's buffer, in the bytes held back, in
  // LineBuffer or EndLine.
  std::string_view Line;
  // The bytes at hand after the lines shown there, and how many the lines
  // took, line ends included, which the reader has not moved past yet.
  std::string_view Ahead;
  std::size_t UnskippedBytes = 0;
  std::string LineBuffer;
  // The line as the source has it, before its conversion from UTF-8.
  std::string Utf8Line;
  const std::string EndLine{EndOfSourceLine};
  bool LinePushedBack = false;
  LineNumber Count = 0;
};

}  // namespace glosa

#endif
