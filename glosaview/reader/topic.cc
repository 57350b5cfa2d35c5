#include "glosaview/reader/topic.h"

namespace glosaview {

std::string TopicText(const Topic& topic) {
  std::string text;
  for (const Paragraph& paragraph : topic.Paragraphs) text += paragraph.Text;
  return text;
}

}  // namespace glosaview
