/*
 * Checks the PATH search against two temporary directories, with PATH replaced for one test and
 * put back when its scope ends.
 */
#include "testing/find_on_path.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "testing/temporary_directory.h"

namespace testing_support {
namespace {

// The PATH of the test, set for the life of the object.
class PathSetting {
 public:
  explicit PathSetting(const std::string& path) : Saved(std::getenv("PATH")) {
    setenv("PATH", path.c_str(), 1);
  }
  ~PathSetting() { setenv("PATH", Saved.c_str(), 1); }

 private:
  std::string Saved;
};

TEST(FindOnPathTest, FindsTheFirstExecutableFile) {
  TemporaryDirectory first, second;
  // A directory of the wanted name comes first, so the search must pass over it.
  std::filesystem::create_directory(first.Path() / "tool");
  second.Write("tool", "");
  second.Write("plain", "");
  chmod(second.At("tool").c_str(), 0755);
  // The doubled colon makes an empty middle entry, which stands for the current directory.
  PathSetting path(first.Path().string() + "::" + second.Path().string());
  EXPECT_EQ(FindOnPath("tool"), second.Path() / "tool");
  // This file exists but was never given an execute bit.
  EXPECT_EQ(FindOnPath("plain"), std::nullopt);
  EXPECT_EQ(FindOnPath("missing"), std::nullopt);
}

TEST(FindOnPathTest, FindsTheShell) {
  EXPECT_NE(FindOnPath("sh"), std::nullopt);
}

}  // namespace
}  // namespace testing_support
