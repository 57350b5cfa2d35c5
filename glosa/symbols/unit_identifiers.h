#ifndef GLOSA_SYMBOLS_UNIT_IDENTIFIERS_H
#define GLOSA_SYMBOLS_UNIT_IDENTIFIERS_H

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace glosa {

// The unit's constants are hc and the first this many characters of a name.
inline constexpr std::size_t ConstantNameWidth = 20;

// The identifiers of the unit's constants, to tell when a name would get the
// identifier of an earlier one: Pascal sees no letter case, and the unit
// keeps only the first 20 characters of a name.
class UnitIdentifiers {
 public:
  // The earlier name whose constant has the identifier of name's, if any.
  std::optional<std::string> Claim(std::string_view name);

 private:
  // By the upper-cased first 20 characters.
  std::map<std::string, std::string> FirstNames;
};

}  // namespace glosa

#endif
