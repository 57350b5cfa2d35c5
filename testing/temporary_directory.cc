/*
 * Gives a test its own directory under the system's temporary one, with whole-file reads and
 * writes by name and a sorted listing. The constructor creates it and the destructor removes the
 * tree.
 */
#include "testing/temporary_directory.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so Location is taken from the buffer
  // only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  Location = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(Location, ignored);
}

void TemporaryDirectory::Write(const std::string& name, const std::string& contents) const {
  // The temporary stream closes at the end of the statement, so the contents are flushed before
  // the caller goes on.
  std::ofstream(Location / name, std::ios::binary) << contents;
}

std::string TemporaryDirectory::Read(const std::string& name) const {
  std::ifstream file(Location / name, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

bool TemporaryDirectory::Has(const std::string& name) const {
  return std::filesystem::exists(Location / name);
}

std::vector<std::string> FileNamesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  // The iterator's order is unspecified, hence the sort below; subdirectories are named but not
  // entered.
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
