/*
 * Joins the topics' texts into one folded string and searches it in a single forward pass. A place
 * in that string is turned back into a topic and an offset through the ascending list of starts.
 */
#include "glosaview/browser/text_search.h"

#include <algorithm>
#include <functional>

#include "glosa/helpfile/help_format.h"
#include "glosaview/browser/search_fold.h"

namespace glosaview {

TextSearch::TextSearch(const HelpFile& file) {
  // At most what the layout shows of a topic, as big as that may be.
  std::size_t size = 0;
  for (const Topic& topic : file.Topics)
    size += std::min(TopicTextSize(topic), glosa::MaxTopicText);
  Folded.reserve(size);
  for (const Topic& topic : file.Topics) {
    Starts.push_back(static_cast<uint32_t>(Folded.size()));
    for (const Paragraph& paragraph : WritableParagraphs(topic)) Folded += paragraph.Text;
  }
  // A closing entry, so that Starts[topic + 1] exists for the last topic too.
  Starts.push_back(static_cast<uint32_t>(Folded.size()));
  FoldForSearch(Folded);
}

std::vector<SearchHit> TextSearch::Find(std::string_view key) const {
  std::vector<SearchHit> hits;
  if (key.empty()) return hits;
  const std::boyer_moore_horspool_searcher searcher(key.begin(), key.end());
  auto from = Folded.begin();
  std::size_t topic = 0;
  while (hits.size() < MaxHits) {
    const auto found = std::search(from, Folded.end(), searcher);
    if (found == Folded.end()) break;
    // Matches come in ascending order, so topic only moves forward; an empty topic is stepped over
    // because its start equals the next one's.
    const auto at = static_cast<std::size_t>(found - Folded.begin());
    while (Starts[topic + 1] <= at) ++topic;
    // The match runs into the next topic. The search goes on just one byte further, for a match
    // that fits may overlap this one.
    if (at + key.size() > Starts[topic + 1]) {
      from = found + 1;
      continue;
    }
    hits.push_back(
        {topic, static_cast<int32_t>(at - Starts[topic]), static_cast<int32_t>(key.size())});
    from = found + static_cast<std::ptrdiff_t>(key.size());
  }
  return hits;
}

}  // namespace glosaview
