#ifndef LANGUAGE_PASCAL_IDENTIFIER_H
#define LANGUAGE_PASCAL_IDENTIFIER_H

#include <string_view>

namespace glosa {

// What a Pascal compiler takes for the names of the unit GLOSA writes: the
// compiler warns of a unit that would be refused, and the viewer's check
// finds one.

// A word that no identifier may be in any of the compiler's modes, in any
// letter case ("begin", "String", "otherwise").
bool IsReservedWord(std::string_view word);

// A letter a to z or A to Z or '_', then letters, digits and '_'; no
// reserved word.
bool IsPascalIdentifier(std::string_view word);

// A unit's name: identifiers joined by dots, as in "my.help".
bool IsUnitName(std::string_view name);

// Whether the constant of a name, ConstantPrefix and the name, is an
// identifier.
bool MakesConstantIdentifier(std::string_view name);

}  // namespace glosa

#endif
