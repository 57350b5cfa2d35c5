#include "glosa/source/context_owners.h"

namespace glosa {

std::optional<std::string> ContextOwners::Claim(uint16_t number, std::string_view name, int topic) {
  const auto [entry, added] = Owners.try_emplace(number, Owner{std::string(name), topic});
  if (added || entry->second.Topic == topic) return std::nullopt;
  std::string earlier = std::move(entry->second.Name);
  entry->second = Owner{std::string(name), topic};
  return earlier;
}

}  // namespace glosa
