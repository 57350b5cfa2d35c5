#ifndef TESTING_FIND_ON_PATH_H
#define TESTING_FIND_ON_PATH_H

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// The executable file of that name that the PATH leads to first, if any.
std::optional<std::filesystem::path> FindOnPath(const std::string& program);

}  // namespace testing_support

#endif
