#ifndef TESTING_TEMPORARY_DIRECTORY_H
#define TESTING_TEMPORARY_DIRECTORY_H

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A fresh empty directory, removed with all it holds when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& Path() const { return Location; }
  // The path of name in the directory.
  std::string At(const std::string& name) const { return (Location / name).string(); }
  void Write(const std::string& name, const std::string& contents) const;
  std::string Read(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path Location;
};

// The names of what the directory holds, sorted: what a test expects a run
// to have left there.
std::vector<std::string> FileNamesIn(const std::filesystem::path& directory);

}  // namespace testing_support

#endif
