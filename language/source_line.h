#ifndef LANGUAGE_SOURCE_LINE_H
#define LANGUAGE_SOURCE_LINE_H

#include <cstddef>
#include <string_view>

namespace glosa {

// The most characters a source line may hold, counted in code page 850.
inline constexpr std::size_t MaxSourceLine = 253;

// The line the compiler reads once the source has failed or run out: a lone
// byte 26. A line of that byte alone in a source ends a paragraph as the end
// of the source does.
inline constexpr std::string_view EndOfSourceLine = "\x1A";

}  // namespace glosa

#endif
