#include "glosa/symbols/unit_identifiers.h"

#include "text/upper_case.h"

namespace glosa {

std::optional<std::string> UnitIdentifiers::Claim(std::string_view name) {
  // A shorter name is its identifier whole: only the same name again, which
  // is never claimed twice, could share it.
  if (name.size() < ConstantNameWidth) return std::nullopt;
  std::string key(name.substr(0, ConstantNameWidth));
  UpperCase(key);
  const auto [entry, added] = FirstNames.try_emplace(std::move(key), name);
  if (added) return std::nullopt;
  return entry->second;
}

}  // namespace glosa
