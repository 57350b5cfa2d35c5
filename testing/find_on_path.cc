/*
 * Walks the entries of PATH in order and returns the first regular file that this process may
 * execute.
 */
#include "testing/find_on_path.h"

#include <unistd.h>

#include <cstdlib>
#include <sstream>

namespace testing_support {

std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  // An unset PATH becomes an empty stream, so the loop never runs and the result is nullopt.
  std::istringstream directories(path != nullptr ? path : "");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    // An empty entry is the current directory.
    const std::filesystem::path candidate =
        std::filesystem::path(directory.empty() ? "." : directory) / program;
    std::error_code ignored;
    // A directory can pass the X_OK check too, hence the file type test before it.
    if (std::filesystem::is_regular_file(candidate, ignored) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace testing_support
