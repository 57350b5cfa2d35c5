#include "glosaview/reader/topic.h"

#include <string_view>

namespace glosaview {

std::string TopicText(const Topic& topic) {
  std::string text;
  for (const Paragraph& paragraph : topic.Paragraphs) text += paragraph.Text;
  return text;
}

std::string ReferencedText(const Topic& topic, const Reference& reference) {
  std::string text;
  std::size_t skip = reference.Offset - 1u;
  std::size_t left = reference.Length;
  for (const Paragraph& paragraph : topic.Paragraphs) {
    if (left == 0) break;
    if (skip >= paragraph.Text.size()) {
      skip -= paragraph.Text.size();
      continue;
    }
    const std::string_view part = std::string_view(paragraph.Text).substr(skip, left);
    text += part;
    left -= part.size();
    skip = 0;
  }
  return text;
}

}  // namespace glosaview
