#include "language/pascal_identifier.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "language/header_tokens.h"
#include "language/unit_layout.h"
#include "text/upper_case.h"

namespace glosa {

namespace {

// Those of the plain, object, Delphi, Turbo and Mac modes together, in
// capitals, as the compiler refuses them for a unit's name.
constexpr std::string_view ReservedWords =
    " "
    "AND ARRAY AS ASM BEGIN BITPACKED CASE CLASS CONST CONSTRUCTOR "
    "CPPCLASS DESTRUCTOR DISPINTERFACE DIV DO DOWNTO ELSE END EXCEPT "
    "EXPORTS FILE FINALIZATION FINALLY FOR FUNCTION GOTO IF IMPLEMENTATION "
    "IN INHERITED INITIALIZATION INTERFACE IS LABEL LIBRARY MOD NIL NOT "
    "OBJECT OF OPERATOR OR OTHERWISE PACKED PROCEDURE PROGRAM PROPERTY "
    "RAISE RECORD REPEAT RESOURCESTRING SET SHL SHR STRING THEN THREADVAR "
    "TO TRY TYPE UNIT UNTIL USES VAR WHILE WITH XOR ";

// The constants' prefix is a letter, and no reserved word begins with it:
// a name's own characters decide whether its constant is an identifier.
constexpr bool SomeReservedWordBeginsWith(std::string_view prefix) {
  for (std::size_t at = 0; at + prefix.size() < ReservedWords.size(); ++at) {
    if (ReservedWords[at] != ' ') continue;
    const std::string_view word = ReservedWords.substr(at + 1, prefix.size());
    if (std::equal(word.begin(), word.end(), prefix.begin(),
                   [](char c, char p) { return c == UpperCaseLetter(p); })) {
      return true;
    }
  }
  return false;
}
static_assert(!SomeReservedWordBeginsWith(ConstantPrefix));

constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

}  // namespace

bool IsReservedWord(std::string_view word) {
  if (word.empty() || word.find(' ') != std::string_view::npos) return false;
  std::string capitals = " " + std::string(word) + " ";
  UpperCase(capitals);
  return ReservedWords.find(capitals) != std::string_view::npos;
}

bool IsPascalIdentifier(std::string_view word) {
  return !word.empty() && IsLetter(word.front()) &&
         std::all_of(word.begin(), word.end(), IsIdentifierChar) && !IsReservedWord(word);
}

bool IsUnitName(std::string_view name) {
  for (std::size_t dot; (dot = name.find('.')) != std::string_view::npos;
       name.remove_prefix(dot + 1)) {
    if (!IsPascalIdentifier(name.substr(0, dot))) return false;
  }
  return IsPascalIdentifier(name);
}

bool MakesConstantIdentifier(std::string_view name) {
  return std::all_of(name.begin(), name.end(), IsIdentifierChar);
}

}  // namespace glosa
