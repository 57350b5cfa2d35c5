#ifndef GLOSA_SYMBOLS_UNIT_IDENTIFIERS_H
#define GLOSA_SYMBOLS_UNIT_IDENTIFIERS_H

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "language/unit_layout.h"

namespace glosa {

// The identifiers of the unit's constants, to tell when a name would get the
// identifier of an earlier one: Pascal sees no letter case, and the unit
// keeps only the first 20 characters of a name.
class UnitIdentifiers {
 public:
  // The earlier name whose constant has the identifier of name's, if any.
  // Each name is claimed once: two names alike but for the case of a to z
  // are one name, defined twice.
  std::optional<std::string> Claim(std::string_view name);

 private:
  // The first name of each identifier, by its upper-cased first 20
  // characters.
  std::unordered_map<std::string, std::string> FirstNames;
};

}  // namespace glosa

#endif
