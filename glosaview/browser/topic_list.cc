#include "glosaview/browser/topic_list.h"

#include <algorithm>
#include <span>
#include <utility>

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

TopicListing::TopicListing(std::vector<TopicEntry> listed, std::vector<uint32_t> unnumbered)
    : Listed(std::move(listed)), Unnumbered(std::move(unnumbered)) {}

TopicEntry TopicListing::operator[](std::size_t entry) const {
  if (entry < Listed.size()) return Listed[entry];
  return {"", std::nullopt, Unnumbered[entry - Listed.size()]};
}

std::optional<std::size_t> TopicListing::FirstOf(std::size_t topic) const {
  for (std::size_t entry = 0; entry < Listed.size(); ++entry) {
    if (Listed[entry].Topic == topic) return entry;
  }
  const auto found = std::lower_bound(Unnumbered.begin(), Unnumbered.end(), topic);
  if (found == Unnumbered.end() || *found != topic) return std::nullopt;
  return Listed.size() + static_cast<std::size_t>(found - Unnumbered.begin());
}

TopicListing ListTopics(const HelpFile& file) {
  std::vector<bool> named(file.Topics.size(), false);
  std::vector<TopicEntry> entries = NamedEntries(file, named);
  std::vector<TopicEntry> numbered;
  std::vector<uint32_t> unnumbered;
  for (std::size_t topic = 0; topic < file.Topics.size(); ++topic) {
    if (named[topic]) continue;
    const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
    if (contexts.empty()) unnumbered.push_back(static_cast<uint32_t>(topic));
    for (uint16_t context : contexts) numbered.push_back({"", context, topic});
  }
  std::sort(numbered.begin(), numbered.end(),
            [](const TopicEntry& a, const TopicEntry& b) { return a.Context < b.Context; });
  entries.insert(entries.end(), numbered.begin(), numbered.end());
  return TopicListing(std::move(entries), std::move(unnumbered));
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
