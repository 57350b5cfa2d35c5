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

  // Read by every report; only this class changes it.
  const LineNumber& LineCount() const { return Count; }

 private:
  // CarriageReturn leaves the character after it to drop.
  enum class LineEnd { CarriageReturn, CarriageReturnAndCharacter, LineFeed, None };

  void ReadPhysicalLine(Stream& source);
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
  std::optional<SourceEncoding> Encoding;
  // The current line: in the source's buffer, in LineBuffer or EndLine.
  std::string_view Line;
  // The bytes of the source's buffer after the lines shown there, and how
  // many the lines took, line ends included, which the source has not moved
  // past yet.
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
