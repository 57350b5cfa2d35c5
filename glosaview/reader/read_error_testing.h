#ifndef GLOSAVIEW_READER_READ_ERROR_TESTING_H
#define GLOSAVIEW_READER_READ_ERROR_TESTING_H

#include <string>

#include "glosaview/reader/read_error.h"

namespace glosaview::testing_support {

// The line a ReadError shows, or "no error" when the action succeeds.
template <typename Action>
std::string ReadErrorOf(Action action) {
  try {
    action();
  } catch (const ReadError& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace glosaview::testing_support

#endif
