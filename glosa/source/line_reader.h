#ifndef GLOSA_SOURCE_LINE_READER_H
#define GLOSA_SOURCE_LINE_READER_H

#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/streams/stream.h"

namespace glosa {

// The line returned once the source has failed or run out: a lone byte 26.
inline constexpr std::string_view EndOfSourceLine = "\x1A";
inline constexpr std::size_t MaxSourceLine = 253;

// Turns the source's bytes into lines ended by CR (the byte after the CR is
// dropped), with one line of push-back and the number of the current line.
class LineReader {
 public:
  explicit LineReader(Diagnostics& diagnostics);

  std::string ReadLine(Stream& source);
  void UnreadLine(std::string_view line);
  void SkipEmptyLines(Stream& source);

  // Read by every report; only this class changes it.
  const LineNumber& LineCount() const { return Count; }

 private:
  void ReadPhysicalLine(Stream& source);

  Diagnostics& Report;
  std::string LineBuffer;
  bool LinePushedBack = false;
  LineNumber Count = 0;
};

}  // namespace glosa

#endif
