// The README's recipe for git diff over help files, as written there, in a
// repository of its own: git shows what changed in a help file, and that
// alone, in the working tree and between commits, whatever the case of its
// extension.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using ::testing_support::ChildEnd;
using ::testing_support::ChildOptions;
using testing_support::CompileWithGlosa;
using ::testing_support::TemporaryDirectory;

std::string ReadmeText() {
  std::ifstream file(GLOSA_README, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The indented line of the README that begins with start, without its indent.
std::string RecipeLine(const std::string& readme, const std::string& start) {
  const std::size_t at = readme.find("\n    " + start);
  EXPECT_NE(at, std::string::npos) << start;
  if (at == std::string::npos) return "";
  const std::size_t begin = at + 5;
  return readme.substr(begin, readme.find('\n', begin) - begin);
}

// The lines that a diff takes out or puts in, its file headers aside.
std::vector<std::string> ChangedLines(const std::string& diff) {
  std::vector<std::string> changed;
  std::istringstream lines(diff);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("---") || line.starts_with("+++")) continue;
    if (line.starts_with('-') || line.starts_with('+')) changed.push_back(line);
  }
  return changed;
}

class GitDiffTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::optional<std::filesystem::path> git = ::testing_support::FindOnPath("git");
    if (!git) GTEST_SKIP() << "git is not installed";
    Git = git->string();
  }

  ChildEnd RunGit(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), Git);
    // Neither the machine's nor the user's settings.
    return ::testing_support::RunProgram(
        arguments, ChildOptions()
                       .In(Repository.Path())
                       .WithErrors(::testing_support::ChildErrors::Captured)
                       .WithEnvironment({"HOME=" + Home.Path().string(), "GIT_CONFIG_NOSYSTEM=1",
                                         "GIT_AUTHOR_NAME=a", "GIT_AUTHOR_EMAIL=a@example.org",
                                         "GIT_COMMITTER_NAME=a",
                                         "GIT_COMMITTER_EMAIL=a@example.org", "LC_ALL=C.UTF-8"}));
  }

  void ExpectGit(std::vector<std::string> arguments) const {
    const ChildEnd end = RunGit(std::move(arguments));
    ASSERT_EQ(end.ExitCode, 0) << end.Errors;
  }

  // The help file and unit of source, as glosa writes them for base.
  void Compile(const std::string& source, const std::string& base) const {
    const testing_support::CompiledHelp compiled = CompileWithGlosa(source, base);
    ASSERT_EQ(compiled.ExitCode, 0) << compiled.Console;
    const bool capitals = base == "DEMO";
    Repository.Write(base + (capitals ? ".HLP" : ".hlp"), compiled.HelpFile);
    Repository.Write(base + (capitals ? ".PAS" : ".pas"), compiled.Unit);
  }

  std::string Git;
  TemporaryDirectory Home;
  TemporaryDirectory Repository;
};

TEST_F(GitDiffTest, TheReadmesRecipeShowsOnlyWhatChangedInEitherCase) {
  const std::string readme = ReadmeText();
  const std::string prefix = "git config diff.glosahelp.textconv \"glosaview";
  const std::string configured = RecipeLine(readme, prefix);
  ASSERT_TRUE(configured.ends_with('"')) << configured;
  const std::string textconv =
      GLOSAVIEW_PROGRAM + configured.substr(prefix.size(), configured.size() - prefix.size() - 1);
  const std::string attributes = RecipeLine(readme, "*.");
  ASSERT_TRUE(attributes.ends_with(" diff=glosahelp")) << attributes;
  Repository.Write(".gitattributes", attributes + "\n");
  ExpectGit({"init", "-q"});
  ExpectGit({"config", "diff.glosahelp.textconv", textconv});

  // The same length: no offset or size changes, the text alone.
  const std::string before = testing_support::DemoSource;
  std::string after = before;
  after.replace(after.find("Welcome"), 7, "Welkome");
  Compile(before, "DEMO");
  Compile(before, "aide");
  ExpectGit({"add", "-A"});
  ExpectGit({"commit", "-q", "-m", "before"});
  Compile(after, "DEMO");
  Compile(after, "aide");

  const std::vector<std::string> expected = {"-    | Welcome. Read the␣index first. ",
                                             "+    | Welkome. Read the␣index first. "};
  for (const char* help : {"DEMO.HLP", "aide.hlp"}) {
    const ChildEnd worktree = RunGit({"diff", "--", help});
    ASSERT_EQ(worktree.ExitCode, 0) << worktree.Errors;
    EXPECT_EQ(ChangedLines(worktree.Output), expected) << worktree.Output;
  }
  ExpectGit({"commit", "-q", "-a", "-m", "after"});
  for (const char* help : {"DEMO.HLP", "aide.hlp"}) {
    const ChildEnd commits = RunGit({"diff", "HEAD~", "HEAD", "--", help});
    ASSERT_EQ(commits.ExitCode, 0) << commits.Errors;
    EXPECT_EQ(ChangedLines(commits.Output), expected) << commits.Output;
  }
}

}  // namespace
}  // namespace glosaview
