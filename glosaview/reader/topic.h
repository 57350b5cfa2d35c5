#ifndef GLOSAVIEW_READER_TOPIC_H
#define GLOSAVIEW_READER_TOPIC_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "glosa/helpfile/help_format.h"

// One topic of a compiled help file as the viewer's modes see it: plain
// values, checked against the file when they were read. Texts are code
// page 850 bytes, as GLOSA wrote them.
namespace glosaview {

// The target of a reference whose name no topic ever defined.
inline constexpr uint16_t UnresolvedContext = glosa::PlaceholderContext;

struct Paragraph {
  // True when a viewer reflows it to its window; otherwise each line (ended
  // by a CR) stands as it is.
  bool Wraps = false;
  // TextLineEnd (CR) ends a line; HardBlank (255) is the non-breaking space
  // of references.
  std::string Text;
};

struct Reference {
  // A context number, or UnresolvedContext.
  uint16_t Target = 0;
  // The shown text: its first byte in the topic's text, counting from 1, and
  // its length; it always lies within that text.
  uint16_t Offset = 0;
  uint8_t Length = 0;
};

struct Topic {
  // Where the topic's record begins in the file.
  int32_t Offset = 0;
  std::vector<Paragraph> Paragraphs;
  std::vector<Reference> References;
  // The context numbers whose index entry leads to this topic, ascending;
  // none for a topic that only its neighbours' order reaches.
  std::vector<uint16_t> Contexts;
};

// The topic's paragraphs one after the other: the text that reference
// offsets count in.
std::string TopicText(const Topic& topic);

// The part of the topic's text that the reference shows, gathered from the
// paragraphs it lies in, without the rest of the text.
std::string ReferencedText(const Topic& topic, const Reference& reference);

// The length of the topic's text, without gathering it.
std::size_t TopicTextSize(const Topic& topic);

// The paragraphs within the first MaxTopicText bytes of the text, all a
// topic GLOSA writes holds; a forged record may hold more, which the modes
// that lay a topic out show cut there. The paragraph the cut falls in is
// kept up to its last line end before it.
std::vector<Paragraph> WritableParagraphs(const Topic& topic);

}  // namespace glosaview

#endif
