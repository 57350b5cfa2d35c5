#ifndef GLOSA_HOST_UTF8_LOCALE_H
#define GLOSA_HOST_UTF8_LOCALE_H

#include <functional>
#include <string_view>

namespace glosa {

// The value of an environment variable, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The locale that decides the character set, as the C library reads the
// environment: the first of LC_ALL, LC_CTYPE and LANG that is set and not
// empty; empty when none is.
std::string_view CharacterLocale(const EnvironmentLookup& environment);

// Whether a locale such as fr_FR.UTF-8@euro names UTF-8: its codeset, after
// the dot and before any modifier, is UTF-8 or utf8 in any letter case.
bool LocaleNamesUtf8(std::string_view locale);

// Decided from the environment alone, so that it holds in a statically
// linked program too, which finds no locale files to load.
bool EnvironmentIsUtf8(const EnvironmentLookup& environment);

}  // namespace glosa

#endif
