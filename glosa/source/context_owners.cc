/*
 * Records the latest topic to claim each context number and reports the name of the one it
 * displaces.
 */
#include "glosa/source/context_owners.h"

namespace glosa {

std::optional<std::string> ContextOwners::Claim(uint16_t number, std::string_view name, int topic) {
  if (number >= Owners.size()) Owners.resize(number + 1);
  Owner& owner = Owners[number];
  // A topic that repeats its own number displaces nobody.
  if (owner.Topic == topic) return std::nullopt;
  std::optional<std::string> earlier;
  if (owner.Topic != 0) earlier = Names.substr(owner.NameStart, owner.NameLength);
  owner = Owner{static_cast<uint32_t>(Names.size()), static_cast<uint32_t>(name.size()), topic};
  Names.append(name);
  return earlier;
}

}  // namespace glosa
