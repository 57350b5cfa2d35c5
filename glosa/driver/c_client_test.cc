// A C program built against the header that --header writes prints the
// constant's value, with the compiler's warnings as errors.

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

TEST(CClientTest, ProgramIncludesTheHeaderTwiceAndPrintsAConstant) {
  const std::optional<std::filesystem::path> compiler = testing_support::FindOnPath("cc");
  // A machine without cc skips the test instead of failing it, since the C compiler is a tool of
  // the test and not a part of glosa.
  if (!compiler) GTEST_SKIP() << "cc, a C compiler, is not installed";
  TemporaryDirectory directory;
  // KeyList gives no number and follows Keys=42, so it is expected as 43; Contents gives none
  // either and is expected as 3.
  directory.Write("plume.txt",
                  ".topic Contents\nSee {Keys}.\n\n.topic Keys=42, KeyList\nF1 helps.\n");
  const ChildEnd compiled = RunProgram({GLOSA_BINARY, "--no-wait", "--header", "ctx", "plume"},
                                       ChildOptions().In(directory.Path()));
  ASSERT_EQ(compiled.ExitCode, 0) << compiled.Output;
  // The second include fails the build if the header cannot be read twice. Under -Wall and
  // -Werror, %d also requires both constants to have type int.
  directory.Write("show.c",
                  "#include <stdio.h>\n"
                  "#include \"ctx.h\"\n"
                  "#include \"ctx.h\"\n"
                  "int main(void) {\n"
                  "  printf(\"%d %d\\n\", hcKeyList, hcContents);\n"
                  "  return 0;\n"
                  "}\n");
  const ChildEnd build =
      RunProgram({compiler->string(), "-std=c99", "-Wall", "-Werror", "-o", "show", "show.c"},
                 ChildOptions().In(directory.Path()));
  // With no program built there is nothing to run below, so the test stops here and shows the
  // compiler's messages.
  ASSERT_EQ(build.ExitCode, 0) << build.Output;
  const ChildEnd shown =
      RunProgram({(directory.Path() / "show").string()}, ChildOptions().In(directory.Path()));
  EXPECT_EQ(shown.ExitCode, 0);
  EXPECT_EQ(shown.Output, "43 3\n");
}

}  // namespace
}  // namespace glosa
