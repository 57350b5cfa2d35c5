/*
 * Decides whether the environment asks for UTF-8 by picking one locale variable and comparing the
 * codeset in its value.
 */
#include "glosa/host/utf8_locale.h"

#include <algorithm>

#include "text/upper_case.h"

namespace glosa {

std::string_view CharacterLocale(const EnvironmentLookup& environment) {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = environment(variable);
    // The view returned points into the lookup's string, which must outlive it.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool LocaleNamesUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = locale.substr(dot + 1);
  // Without an @, find gives npos and substr keeps all that is left.
  codeset = codeset.substr(0, codeset.find('@'));
  const auto sameLetters = [codeset](std::string_view name) {
    // Given both ends, equal compares lengths too, so UTF-8x matches neither name.
    return std::equal(codeset.begin(), codeset.end(), name.begin(), name.end(),
                      [](char a, char b) { return UpperCaseLetter(a) == UpperCaseLetter(b); });
  };
  return sameLetters("UTF-8") || sameLetters("UTF8");
}

bool EnvironmentIsUtf8(const EnvironmentLookup& environment) {
  return LocaleNamesUtf8(CharacterLocale(environment));
}

}  // namespace glosa
