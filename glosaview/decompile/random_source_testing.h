#ifndef GLOSAVIEW_DECOMPILE_RANDOM_SOURCE_TESTING_H
#define GLOSAVIEW_DECOMPILE_RANDOM_SOURCE_TESTING_H

#include <cstdint>
#include <string>

namespace glosaview::testing_support {

// A help source that the compiler accepts, made from seed alone: topics
// with one or more names (explicit numbers, numbers given twice, names
// alike in their first 20 characters), wrapping and fixed paragraphs with
// references of every form, literal braces, code page 850 letters, control
// bytes, text before the first header and lines that end a topic early.
// Mostly code page 850; now and then all its high bytes are UTF-8 and the
// compiler reads it as such.
std::string RandomSource(uint32_t seed);

}  // namespace glosaview::testing_support

#endif
