// Vim, with its default errorformat, reads the reports of --messages=gnu as
// it reads GCC's: file, line, column and text of each.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

TEST(VimQuickfixTest, TheDefaultErrorformatFindsEachReportsFileLineAndColumn) {
  const std::optional<std::filesystem::path> vim = testing_support::FindOnPath("vim");
  const std::optional<std::filesystem::path> compiler = testing_support::FindOnPath("cc");
  if (!vim || !compiler) GTEST_SKIP() << "vim or cc is not installed";
  TemporaryDirectory directory;
  std::filesystem::create_directory(directory.Path() / "src");
  directory.Write("src/plume.txt", ".topic Intro\nSee {the keys:Keys}.\n.topic Other=3\n");
  // The undeclared x makes cc fail, and it stands at column 25.
  directory.Write("t.c", "int main(void) { return x; }\n");
  const ChildOptions here = ChildOptions().In(directory.Path());
  // The source is named in capitals and without its extension, yet the reports must carry
  // src/plume.txt, the name on disk.
  const ChildEnd glosa =
      RunProgram({GLOSA_BINARY, "--messages=gnu", "src/PLUME"},
                 ChildOptions(here).WithErrors(testing_support::ChildErrors::Captured));
  ASSERT_EQ(glosa.ExitCode, 0);
  EXPECT_EQ(glosa.Output, "");
  // LC_ALL=C keeps cc's messages untranslated, so that "error: " can be expected below.
  const ChildEnd gcc = RunProgram({compiler->string(), "-c", "t.c"},
                                  ChildOptions(here)
                                      .WithErrors(testing_support::ChildErrors::Captured)
                                      .WithEnvironment({"LC_ALL=C"}));
  ASSERT_NE(gcc.ExitCode, 0);
  // glosa's reports go first because the check below looks at the start of the list.
  directory.Write("errors.txt", glosa.Errors + gcc.Errors);

  // Each valid entry of the quickfix list as file|line|column|text.
  const std::string listEntries =
      "call writefile(map(filter(getqflist(), 'v:val.valid'), {_, e -> printf('%s|%d|%d|%s', "
      "bufname(e.bufnr), e.lnum, e.col, e.text)}), 'read.txt')";
  // With -u NONE no user settings replace the default errorformat; -i NONE and -n do without
  // viminfo and swap file. cgetfile fills the list without jumping to an entry.
  const ChildEnd read = RunProgram({vim->string(), "-es", "-N", "-u", "NONE", "-i", "NONE", "-n",
                                    "-c", "cgetfile errors.txt", "-c", listEntries, "-c", "qa!"},
                                   ChildOptions(here).WithEnvironment({"LC_ALL=C.UTF-8"}));
  ASSERT_EQ(read.ExitCode, 0) << read.Output;
  const std::string entries = directory.Read("read.txt");
  // The comparison stops at cc's "error: ", since the wording after it differs between compilers.
  EXPECT_TRUE(entries.starts_with(
      "src/plume.txt|3|8| warning: Numéro de contexte 3 de \"Other\" déjà donné à \"Intro\"\n"
      "src/plume.txt|2|5| warning: Référence aval non résolue \"Keys\"\n"
      "t.c|1|25| error: "))
      << entries;
}

}  // namespace
}  // namespace glosa
