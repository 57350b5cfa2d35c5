#include "glosa/source/context_owners.h"

#include <utility>

namespace glosa {

std::optional<std::string> ContextOwners::Claim(uint16_t number, std::string_view name, int topic) {
  if (number >= Owners.size()) Owners.resize(number + 1);
  Owner& owner = Owners[number];
  if (owner.Topic == topic) return std::nullopt;
  std::optional<std::string> earlier;
  if (owner.Topic != 0) earlier = std::move(owner.Name);
  owner.Name.assign(name);
  owner.Topic = topic;
  return earlier;
}

}  // namespace glosa
