#ifndef GLOSA_SOURCE_PARAGRAPH_COLLECTOR_H
#define GLOSA_SOURCE_PARAGRAPH_COLLECTOR_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/helpfile/topic_paragraph.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/parsed_ref.h"

namespace glosa {

inline constexpr std::size_t InitialParagraphBuffer = 1024;
// The most text one paragraph may hold: what a help file reader accepts.
inline constexpr std::size_t MaxParagraphText = 32760;
// The most text one topic may hold: a reference's place in it is 16 bits.
inline constexpr std::size_t MaxTopicText = 65535;

enum class ParagraphMode { Undecided, Wrapping, Fixed };

bool IsEndOfParagraph(std::string_view line, ParagraphMode mode);
// Replaces each space of line[start, start + count) by byte 255.
void ProtectBlanks(std::string& line, std::size_t start, std::size_t count);

// Reads one paragraph at a time, removing the cross-reference markup and
// recording each reference.
class ParagraphCollector {
 public:
  ParagraphCollector(LineReader& lines, Diagnostics& diagnostics)
      : Lines(lines), Report(diagnostics) {}

  // The next paragraph, or null when the next non-empty line ends it at once
  // (a header, the end of the source); that line is put back either way.
  // A paragraph, or a topic, that outgrows its record ends the run at the
  // line that makes it too long.
  std::unique_ptr<TopicParagraph> CollectParagraph(Stream& source, TopicRefs& refs,
                                                   uint16_t& textOffset);

  void ScanCrossRefs(std::string& line, TopicRefs& refs, uint16_t textOffset);
  void AppendLine(std::string_view line, bool wrapping);

 private:
  // Records the reference whose "{" is at open and removes its markup;
  // returns the position right after its display text.
  std::size_t TakeCrossRef(std::string& line, std::size_t open, TopicRefs& refs,
                           uint16_t textOffset);
  void AddParsedRef(TopicRefs& refs, std::string_view name, std::size_t offset, std::size_t length);

  LineReader& Lines;
  Diagnostics& Report;
  // The topic's text before the paragraph being collected.
  std::size_t TopicTextBefore = 0;
  // Grows past its first 1024 bytes up to MaxParagraphText.
  std::vector<uint8_t> ParagraphBuffer = std::vector<uint8_t>(InitialParagraphBuffer);
  std::size_t BufferLength = 0;
};

}  // namespace glosa

#endif
