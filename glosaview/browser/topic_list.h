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

// The list of all topics: the entries of names and numbers, then the
// topics that have neither, of which a file may have millions, kept as
// their places alone.
class TopicListing {
 public:
  TopicListing() = default;
  TopicListing(std::vector<TopicEntry> listed, std::vector<uint32_t> unnumbered);

  std::size_t size() const { return Listed.size() + Unnumbered.size(); }
  bool empty() const { return size() == 0; }
  TopicEntry operator[](std::size_t entry) const;
  // The first entry that leads to the topic, if any.
  std::optional<std::size_t> FirstOf(std::size_t topic) const;

 private:
  std::vector<TopicEntry> Listed;
  std::vector<uint32_t> Unnumbered;
};

// Every topic by each of its names (without regard to case or accents),
// then the topics without a name by context number, then those that have
// no number, in file order. Names that lead to no topic are left out.
TopicListing ListTopics(const HelpFile& file);

// The name a topic's window shows: the name of its lowest context number
// that has one (the first of its header, as GLOSA numbers them), else the
// number, else where its record is.
std::u32string TopicTitle(const HelpFile& file, std::size_t topic);

}  // namespace glosaview

#endif
