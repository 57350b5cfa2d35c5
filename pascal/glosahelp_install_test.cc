// The unit as a program outside the project uses it: installed by cmake
// --install, found by fpc with -Fu, built without a warning.

#include <gtest/gtest.h>

#include <string>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using ::testing_support::ChildOptions;
using ::testing_support::RunProgram;

// Installs only the pascal component under a temporary prefix, compiles a small program against
// the unit found there, and runs it on a freshly made help file. A failed install or build ends
// the test, since the next step needs its result.
TEST(GlosahelpInstallTest, AProgramBuildsAgainstTheInstalledUnit) {
  ::testing_support::TemporaryDirectory folder;
  const std::string prefix = folder.At("prefix");
  const auto installed = RunProgram({GLOSAHELP_CMAKE, "--install", GLOSAHELP_BUILD_DIR,
                                     "--component", "pascal", "--prefix", prefix});
  ASSERT_EQ(installed.ExitCode, 0) << installed.Output;

  const auto compiled = testing_support::CompileWithGlosa(testing_support::DemoSource, "demo");
  folder.Write("demo.hlp", compiled.HelpFile);
  // Needed twice: fpc compiles it for hcContents, and the running program reads it beside demo.hlp
  // for the topic names.
  folder.Write("demo.pas", compiled.Unit);
  folder.Write("titles.pas",
               "program Titles;\n"
               "{$mode objfpc}{$H+}\n"
               "uses glosahelp, demo;\n"
               "var Help: TGlosaHelp;\n"
               "begin\n"
               "  Help := TGlosaHelp.Create('demo.hlp');\n"
               "  WriteLn(Help.TopicTitle(Help.TopicOfContext(hcContents)));\n"
               "  Help.Free;\n"
               "end.\n");
  // -Sew turns a warning into a failed build; demo.pas is found in the working directory.
  const auto built = RunProgram(
      {GLOSAHELP_FPC, "-vw", "-Sew", "-Fu" + prefix + "/" + GLOSAHELP_UNIT_DIR, "titles.pas"},
      ChildOptions().In(folder.Path()));
  ASSERT_EQ(built.ExitCode, 0) << built.Output;
  EXPECT_EQ(built.Output.find("Warning"), std::string::npos) << built.Output;

  const auto shown = RunProgram({folder.At("titles")}, ChildOptions().In(folder.Path()));
  EXPECT_EQ(shown.ExitCode, 0);
  // hcContents is 11, but its topic has number 10 first, named Index, and the first named number
  // gives the title.
  EXPECT_EQ(shown.Output, "Index\n");
}

}  // namespace
}  // namespace glosaview
