// A Pascal program built against a generated unit prints the constant's value.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::FindOnPath;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

class PascalClientTest : public testing::TestWithParam<std::string> {};

// The unit's file and name are the ones the compiler looks for: the whole
// base name, in lower case beside a lower-case source, with no options.
TEST_P(PascalClientTest, ProgramUsesTheDefaultUnitByItsName) {
  const std::optional<std::filesystem::path> compiler = FindOnPath("fpc");
  if (!compiler) GTEST_SKIP() << "fpc, the Pascal compiler, is not installed";
  const std::string& name = GetParam();
  TemporaryDirectory directory;
  // KeyList has no number of its own and takes the one after Keys=42: hcKeyList must be 43, the
  // value the built program prints.
  directory.Write(name + ".txt",
                  ".topic Contents\r\nSee {Keys}.\r\n\r\n.topic Keys=42, KeyList\r\nF1 helps.\r\n");
  // No --no-wait is given, so the line break on standard input answers the closing prompt. The
  // name goes without its extension: the program has to find the lower-case .txt.
  ASSERT_EQ(RunProgram({GLOSA_BINARY, name}, ChildOptions().In(directory.Path()).WithInput("\n"))
                .ExitCode,
            0);
  EXPECT_TRUE(directory.Has(name + ".hlp"));
  directory.Write("show.pas", "program Show;\nuses " + name + ";\nbegin WriteLn(hcKeyList) end.\n");
  // fpc compiles the unit along with show.pas, finding it in the working directory by the name in
  // the uses clause. The ASSERT below stops the test when this fails, as there would be no program
  // to run.
  const ChildEnd build =
      RunProgram({compiler->string(), "show.pas"}, ChildOptions().In(directory.Path()));
  ASSERT_EQ(build.ExitCode, 0) << build.Output;
  const ChildEnd shown =
      RunProgram({(directory.Path() / "show").string()}, ChildOptions().In(directory.Path()));
  EXPECT_EQ(shown.ExitCode, 0);
  EXPECT_EQ(shown.Output, "43\n");
}

INSTANTIATE_TEST_SUITE_P(UnitNames, PascalClientTest,
                         testing::Values("plume", "documentation_editeur"));

struct RefusedUnitCase {
  std::string Name;
  std::string Source;
  bool Warned;
  friend void PrintTo(const RefusedUnitCase& c, std::ostream* out) { *out << c.Name; }
};

class RefusedUnitTest : public testing::TestWithParam<RefusedUnitCase> {};

// GLOSA warns of a unit exactly when the Pascal compiler refuses it.
TEST_P(RefusedUnitTest, TheCompilerRefusesTheUnitsWarnedOf) {
  const std::optional<std::filesystem::path> compiler = FindOnPath("fpc");
  if (!compiler) GTEST_SKIP() << "fpc, the Pascal compiler, is not installed";
  const RefusedUnitCase& c = GetParam();
  TemporaryDirectory directory;
  directory.Write(c.Name + ".txt", c.Source);
  const ChildEnd run =
      RunProgram({GLOSA_BINARY, "--no-wait", c.Name + ".txt"}, ChildOptions().In(directory.Path()));
  // A unit that is warned of is still written and the run still succeeds, which leaves the
  // compiler something to refuse.
  ASSERT_EQ(run.ExitCode, 0);
  EXPECT_EQ(run.Output.find("Attention: ") != std::string::npos, c.Warned) << run.Output;
  const ChildEnd build =
      RunProgram({compiler->string(), c.Name + ".pas"}, ChildOptions().In(directory.Path()));
  EXPECT_EQ(build.ExitCode != 0, c.Warned) << build.Output;
}

// begin is a reserved word, mon aide has a space, and the part after the dot in v1.2 starts with a
// digit. A constant is hc and the topic's name, so 2abc gives hc2abc, a valid identifier, while $
// gives hc$, which is not. GoogleTest numbers these cases, as no name function is given, so plume
// may appear twice.
INSTANTIATE_TEST_SUITE_P(Units, RefusedUnitTest,
                         testing::Values(RefusedUnitCase{"my.help", ".topic A\r\n", false},
                                         RefusedUnitCase{"absolute", ".topic A\r\n", false},
                                         RefusedUnitCase{"begin", ".topic A\r\n", true},
                                         RefusedUnitCase{"mon aide", ".topic A\r\n", true},
                                         RefusedUnitCase{"v1.2", ".topic A\r\n", true},
                                         RefusedUnitCase{"plume", ".topic A, $\r\n", true},
                                         RefusedUnitCase{"plume", ".topic 2abc, _\r\n", false}));

}  // namespace
}  // namespace glosa
