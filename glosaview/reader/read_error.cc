/*
 * Builds the shown line once, at construction, so that what() can return it without allocating or
 * throwing.
 */
#include "glosaview/reader/read_error.h"

#include <utility>

#include "glosaview/reader/messages.h"

namespace glosaview {

// Line reads the members, not the moved-from parameters, so it must stay declared last.
ReadError::ReadError(std::string fileName, std::optional<int64_t> offset, std::string problem)
    : File(std::move(fileName)),
      At(offset),
      What(std::move(problem)),
      Line(messages::ErrorLine(File, At, What)) {}

}  // namespace glosaview
