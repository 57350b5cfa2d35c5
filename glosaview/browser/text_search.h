#ifndef GLOSAVIEW_BROWSER_TEXT_SEARCH_H
#define GLOSAVIEW_BROWSER_TEXT_SEARCH_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Where a search found its text: the topic (its place in the file's
// Topics) and the bytes of that topic's text, from 0.
struct SearchHit {
  std::size_t Topic = 0;
  int32_t Offset = 0;
  int32_t Length = 0;
  friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

// The text of every topic of a file as the layout shows it (a forged topic
// up to the cut of WritableParagraphs), folded once (SearchFolded) so that
// each search is one pass over it.
class TextSearch {
 public:
  explicit TextSearch(const HelpFile& file);

  // The places that hold key (folded bytes, from SearchKey), in file
  // order, up to the first MaxHits; hits do not overlap, and none runs
  // from one topic into the next.
  std::vector<SearchHit> Find(std::string_view key) const;

  // Enough for any reader, and a bound on the memory a search takes when a
  // file holds a letter millions of times.
  static constexpr std::size_t MaxHits = 1 << 20;

 private:
  // The folded texts one after the other, and where each topic's begins.
  std::string Folded;
  std::vector<uint32_t> Starts;
};

}  // namespace glosaview

#endif
