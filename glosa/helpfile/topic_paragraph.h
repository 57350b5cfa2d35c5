#ifndef GLOSA_HELPFILE_TOPIC_PARAGRAPH_H
#define GLOSA_HELPFILE_TOPIC_PARAGRAPH_H

#include <cstdint>
#include <string_view>

namespace glosa {

// One paragraph of a topic: whether a reader wraps it, and its text, which
// the topic holds.
struct TopicParagraph {
  uint8_t Wrap = 0;
  std::string_view Text;
};

}  // namespace glosa

#endif
