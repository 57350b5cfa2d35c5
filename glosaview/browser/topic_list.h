#ifndef GLOSAVIEW_BROWSER_TOPIC_LIST_H
#define GLOSAVIEW_BROWSER_TOPIC_LIST_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// One line of the list of all topics: a name of the unit, or, for a topic
// that has none, one of its context numbers, or nothing at all.
struct TopicEntry {
  // Code page 850; empty for a topic listed by number.
  std::string Name;
  std::optional<uint16_t> Context;
  // Its place in the file's Topics.
  std::size_t Topic = 0;
  friend bool operator==(const TopicEntry&, const TopicEntry&) = default;
};

// Every topic by each of its names (without regard to case or accents),
// then the topics without a name by context number, then those that have
// no number, in file order. Names that lead to no topic are left out.
std::vector<TopicEntry> ListTopics(const HelpFile& file);

// The name a topic's window shows: the name of its lowest context number
// that has one (the first of its header, as GLOSA numbers them), else the
// number, else where its record is.
std::u32string TopicTitle(const HelpFile& file, std::size_t topic);

}  // namespace glosaview

#endif
