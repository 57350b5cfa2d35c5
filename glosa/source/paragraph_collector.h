#ifndef GLOSA_SOURCE_PARAGRAPH_COLLECTOR_H
#define GLOSA_SOURCE_PARAGRAPH_COLLECTOR_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/source/line_reader.h"
#include "glosa/source/parsed_ref.h"

namespace glosa {

enum class ParagraphMode { Undecided, Wrapping, Fixed };

bool IsEndOfParagraph(std::string_view line, ParagraphMode mode);
// Replaces each space of line[start, start + count) by HardBlank.
void ProtectBlanks(std::string& line, std::size_t start, std::size_t count);

// Reads one paragraph at a time, removing the cross-reference markup and
// recording each reference.
class ParagraphCollector {
 public:
  ParagraphCollector(LineReader& lines, Diagnostics& diagnostics);

  // Adds the next paragraph to the topic, and its references to refs;
  // false when the next non-empty line ends it at once (a header, the end
  // of the source). That line is put back either way. A paragraph, or a
  // topic, that outgrows its record ends the run at the line that makes it
  // too long.
  bool CollectParagraph(Stream& source, TopicRefs& refs, CompiledTopic& topic);

  // The line's text without the reference markup (the line itself when it
  // has none), each reference recorded as if the text stood at textOffset
  // in the topic's text; valid until the next call.
  std::string_view ScanCrossRefs(std::string_view line, TopicRefs& refs, std::size_t textOffset);

 private:
  // Records the reference whose "{" is at open and adds its display text;
  // returns the position right after its closing brace.
  std::size_t TakeCrossRef(std::string_view line, std::size_t open, TopicRefs& refs,
                           std::size_t textOffset);
  // The reference's brace stands at place.
  void AddParsedRef(TopicRefs& refs, std::string_view name, std::size_t offset, std::size_t length,
                    SourcePlace place);
  // Adds one line's text, and its separator, to the paragraph.
  void AppendLine(CompiledTopic& topic, std::string_view text, char separator) {
    const std::size_t end = topic.TextSize() + text.size() + 1;
    if (end - ParagraphStart > MaxParagraphText || end > MaxTopicText) [[unlikely]] {
      RefuseLine(end);
    }
    topic.AppendText(text, separator);
  }
  // Ends the run: the text would end at end, past a limit.
  [[noreturn]] void RefuseLine(std::size_t end);

  LineReader& Lines;
  Diagnostics& Report;
  // Where the paragraph being collected begins in the topic's text.
  std::size_t ParagraphStart = 0;
  // The text of a line with references, without their markup.
  std::string LineText;
};

}  // namespace glosa

#endif
