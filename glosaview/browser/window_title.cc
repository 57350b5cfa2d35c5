/*
 * Takes the first source that exists: name, first context, then record offset, the same order as
 * the labels in TopicList.
 */
#include "glosaview/browser/window_title.h"

#include "glosaview/browser/browser_texts.h"

namespace glosaview {

std::u32string WindowTitle(const HelpFile& file, const Topic& topic) {
  if (const std::optional<std::string> name = TopicName(file, topic)) {
    return browser_texts::Shown(*name);
  }
  if (!topic.Contexts.empty()) return browser_texts::ContextTitle(topic.Contexts.front());
  return browser_texts::UnnumberedTitle(topic.Offset);
}

}  // namespace glosaview
