// The READMEs as cmake --install leaves them: every link of theirs leads to
// a file that was installed with them, where it leads in the source tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The targets of a Markdown text's links that name a file: neither
// addresses nor places in the text itself, nor pictures.
std::vector<std::string> LinkedFiles(const std::string& text) {
  static const std::regex link(R"((!?)\[[^\]]*\]\(([^)\s]+)\))");
  std::vector<std::string> files;
  for (auto found = std::sregex_iterator(text.begin(), text.end(), link);
       found != std::sregex_iterator(); ++found) {
    const std::string target = (*found)[2];
    if ((*found)[1].length() > 0 || target.starts_with('#') || target.find("://") != target.npos) {
      continue;
    }
    files.push_back(target.substr(0, target.find('#')));
  }
  return files;
}

TEST(InstalledDocsTest, EveryLinkOfAnInstalledReadmeLeadsToAnInstalledFile) {
  const TemporaryDirectory prefix;
  const auto installed =
      RunProgram({GLOSA_CMAKE, "--install", GLOSA_BUILD_TREE, "--prefix", prefix.Path()});
  ASSERT_EQ(installed.ExitCode, 0) << installed.Output;
  for (const char* readme : {"share/doc/glosa/README.md", "share/doc/pinwheel/README.md"}) {
    const std::filesystem::path path = prefix.Path() / readme;
    const std::vector<std::string> files = LinkedFiles(Read(path));
    EXPECT_FALSE(files.empty()) << readme;
    for (const std::string& file : files) {
      EXPECT_TRUE(std::filesystem::exists(path.parent_path() / file)) << readme << ": " << file;
    }
  }
}

}  // namespace
}  // namespace glosa
