/*
 * Composes the user's line once, from the three members declared before it, so that what() only
 * returns stored text.
 */
#include "glosaview/reader/read_error.h"

#include <utility>

#include "glosaview/reader/reader_texts.h"

namespace glosaview {

ReadError::ReadError(std::string fileName, std::optional<int64_t> offset, std::string problem)
    : File(std::move(fileName)),
      At(offset),
      What(std::move(problem)),
      Line(reader_texts::ErrorLine(File, At, What)) {}

}  // namespace glosaview
