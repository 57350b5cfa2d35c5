#include "glosaview/browser/topic_list.h"

#include <algorithm>
#include <span>

#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/search_fold.h"

namespace glosaview {
namespace {

std::string SortKey(const std::string& name) {
  std::string key = name;
  for (char& byte : key) byte = SearchFolded(byte);
  return key;
}

std::vector<TopicEntry> NamedEntries(const HelpFile& file, std::vector<bool>& named) {
  std::vector<std::pair<std::string, TopicEntry>> keyed;
  if (file.Names) {
    for (const UnitConstant& constant : file.Names->Constants()) {
      const std::optional<std::size_t> topic = TopicOfContext(file, constant.Value);
      if (!topic) continue;
      keyed.push_back({SortKey(constant.Name), {constant.Name, constant.Value, *topic}});
      named[*topic] = true;
    }
  }
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TopicEntry> entries;
  for (auto& [key, entry] : keyed) entries.push_back(std::move(entry));
  return entries;
}

}  // namespace

std::vector<TopicEntry> ListTopics(const HelpFile& file) {
  std::vector<bool> named(file.Topics.size(), false);
  std::vector<TopicEntry> entries = NamedEntries(file, named);
  std::vector<TopicEntry> numbered;
  std::vector<TopicEntry> unnumbered;
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    if (named[topic]) continue;
    const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
    if (contexts.empty()) unnumbered.push_back({"", std::nullopt, topic});
    for (uint16_t context : contexts) numbered.push_back({"", context, topic});
  }
  std::sort(numbered.begin(), numbered.end(),
            [](const TopicEntry& a, const TopicEntry& b) { return a.Context < b.Context; });
  entries.insert(entries.end(), numbered.begin(), numbered.end());
  entries.insert(entries.end(), unnumbered.begin(), unnumbered.end());
  return entries;
}

std::u32string TopicTitle(const HelpFile& file, std::size_t topic) {
  const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
  for (uint16_t context : contexts) {
    const std::vector<std::string>& names = NamesOf(file, context);
    if (!names.empty()) return texts::Shown(names.front());
  }
  if (!contexts.empty()) return texts::ContextTitle(contexts.front());
  return texts::UnnumberedTitle(file.Topics.OffsetOf(topic));
}

}  // namespace glosaview
