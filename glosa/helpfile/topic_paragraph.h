#ifndef GLOSA_HELPFILE_TOPIC_PARAGRAPH_H
#define GLOSA_HELPFILE_TOPIC_PARAGRAPH_H

#include <cstdint>
#include <vector>

#include "glosa/streams/range_check.h"

namespace glosa {

// One paragraph of a topic: its text and whether a reader wraps it.
struct TopicParagraph {
  uint8_t Wrap = 0;
  // Exactly Size bytes, no terminator.
  std::vector<uint8_t> Text;

  uint16_t Size() const { return CheckedNarrow<uint16_t>(Text.size(), "TopicParagraph::Size"); }
};

}  // namespace glosa

#endif
