#include "glosa/symbols/unit_identifiers.h"

#include "glosa/host/upper_case.h"

namespace glosa {

std::optional<std::string> UnitIdentifiers::Claim(std::string_view name) {
  std::string key(name.substr(0, ConstantNameWidth));
  UpperCase(key);
  const auto [entry, added] = FirstNames.try_emplace(std::move(key), name);
  if (added) return std::nullopt;
  return entry->second;
}

}  // namespace glosa
