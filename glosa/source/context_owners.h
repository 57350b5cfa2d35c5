#ifndef GLOSA_SOURCE_CONTEXT_OWNERS_H
#define GLOSA_SOURCE_CONTEXT_OWNERS_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glosa {

// Which topic each context number leads to. The index keeps one topic for a
// number, the last recorded: a later topic that takes the number leaves the
// earlier one without it.
class ContextOwners {
 public:
  // The name by which another, earlier topic held the number, if any; the
  // number belongs to the given topic (counted from 1) from now on.
  std::optional<std::string> Claim(uint16_t number, std::string_view name, int topic);

 private:
  struct Owner {
    // Where the name lies in Names.
    uint32_t NameStart = 0;
    uint32_t NameLength = 0;
    // 0 while no topic holds the number.
    int Topic = 0;
  };
  // By number: the numbers are those of the index, a few thousand at most.
  std::vector<Owner> Owners;
  // The names of the owners back to back, small entries being cheap to
  // move as the numbers grow.
  std::string Names;
};

}  // namespace glosa

#endif
