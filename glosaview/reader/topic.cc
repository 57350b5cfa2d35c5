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

std::size_t TopicTextSize(const Topic& topic) {
  std::size_t size = 0;
  for (const Paragraph& paragraph : topic.Paragraphs) size += paragraph.Text.size();
  return size;
}

namespace {

// The paragraph up to its last line end within room: a CR, or the blank
// that ends a wrapping line, so that what is kept is a whole paragraph
// GLOSA could have written.
std::string_view KeptText(const Paragraph& paragraph, std::size_t room) {
  const std::string_view text = paragraph.Text;
  if (text.size() <= room) return text;
  const std::size_t end = text.rfind(paragraph.Wraps ? ' ' : glosa::TextLineEnd, room - 1);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

}  // namespace

std::vector<Paragraph> WritableParagraphs(const Topic& topic) {
  std::vector<Paragraph> kept;
  std::size_t room = glosa::MaxTopicText;
  for (const Paragraph& paragraph : topic.Paragraphs) {
    const std::string_view text = KeptText(paragraph, room);
    if (text.size() < paragraph.Text.size()) {
      if (!text.empty()) kept.push_back({paragraph.Wraps, std::string(text)});
      break;
    }
    kept.push_back(paragraph);
    room -= text.size();
  }
  return kept;
}

}  // namespace glosaview
