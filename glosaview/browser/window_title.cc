#include "glosaview/browser/window_title.h"

#include <span>

#include "glosaview/browser/browser_texts.h"

namespace glosaview {

std::u32string WindowTitle(const HelpFile& file, std::size_t topic) {
  if (const std::optional<std::string> name = TopicName(file, topic)) {
    return browser_texts::Shown(*name);
  }
  const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
  if (!contexts.empty()) return browser_texts::ContextTitle(contexts.front());
  return browser_texts::UnnumberedTitle(file.Topics.OffsetOf(topic));
}

}  // namespace glosaview
