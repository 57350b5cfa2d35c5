#include "glosa/source/line_reader.h"

#include "glosa/diagnostics/messages.h"

namespace glosa {

namespace {
constexpr char LineEnd = '\r';
}

LineReader::LineReader(Diagnostics& diagnostics) : Report(diagnostics) {
  // Room for the longest line and the byte that ends it, so that no byte
  // read ever allocates.
  LineBuffer.reserve(MaxSourceLine + 1);
}

// line -> { byte } CR byte    (at most 253 bytes before the CR; once the
// source has failed or ended, every line is the lone byte 26)
std::string LineReader::ReadLine(Stream& source) {
  // Once the source has failed, even a line put back is gone.
  if (source.Status != StatusOk) return std::string(EndOfSourceLine);
  if (!LinePushedBack) ReadPhysicalLine(source);
  ++Count;
  LinePushedBack = false;
  return LineBuffer;
}

void LineReader::UnreadLine(std::string_view line) {
  LineBuffer.assign(line);
  LinePushedBack = true;
  --Count;
}

// skip -> { emptyline }
void LineReader::SkipEmptyLines(Stream& source) {
  std::string line;
  while (line.empty()) line = ReadLine(source);
  UnreadLine(line);
}

void LineReader::ReadPhysicalLine(Stream& source) {
  LineBuffer.clear();
  char byte = 0;
  do {
    source.Read(&byte, 1);
    LineBuffer.push_back(byte);
    if (LineBuffer.size() > MaxSourceLine && byte != LineEnd && source.Status == StatusOk) {
      // The report names the line that is too long.
      ++Count;
      Report.FatalError(messages::LineTooLong);
    }
  } while (byte != LineEnd && source.Status == StatusOk);
  // Drop the CR, or the zero a failed read delivered.
  LineBuffer.pop_back();
  // The byte after the CR, normally LF; after a failed read this fails
  // again and changes nothing.
  source.Read(&byte, 1);
}

}  // namespace glosa
