#ifndef LANGUAGE_CONTEXT_NUMBERING_H
#define LANGUAGE_CONTEXT_NUMBERING_H

#include <cstdint>

namespace glosa {

// The context number of a source's first name when the source gives none;
// each name after gets the number after the last one given. The numbers
// below it are those an application opens by number.
inline constexpr int16_t FirstAutomaticContext = 3;

}  // namespace glosa

#endif
