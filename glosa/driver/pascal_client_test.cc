// A Pascal program built against a generated unit prints the constant's value.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "glosa/driver/program_runner.h"

namespace glosa {
namespace {

using testing_support::ProgramResult;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

std::string FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string directories = path ? path : "";
  std::size_t start = 0;
  while (start <= directories.size()) {
    const std::size_t end = std::min(directories.find(':', start), directories.size());
    const std::filesystem::path candidate =
        std::filesystem::path(directories.substr(start, end - start)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    start = end + 1;
  }
  return {};
}

class PascalClientTest : public testing::TestWithParam<std::string> {};

// The unit's file and name are the ones the compiler looks for: the whole
// base name, in lower case beside a lower-case source, with no options.
TEST_P(PascalClientTest, ProgramUsesTheDefaultUnitByItsName) {
  const std::string compiler = FindOnPath("fpc");
  if (compiler.empty()) GTEST_SKIP() << "fpc, the Pascal compiler, is not installed";
  const std::string& name = GetParam();
  TemporaryDirectory directory;
  directory.Write(name + ".txt",
                  ".topic Contents\r\nSee {Keys}.\r\n\r\n.topic Keys=42, KeyList\r\nF1 helps.\r\n");
  ASSERT_EQ(RunProgram(GLOSA_BINARY, {name}, directory.Path(), "\n").ExitCode, 0);
  EXPECT_TRUE(directory.Has(name + ".hlp"));
  directory.Write("show.pas", "program Show;\nuses " + name + ";\nbegin WriteLn(hcKeyList) end.\n");
  const ProgramResult build = RunProgram(compiler, {"show.pas"}, directory.Path());
  ASSERT_EQ(build.ExitCode, 0) << build.Output;
  const ProgramResult shown =
      RunProgram((directory.Path() / "show").string(), {}, directory.Path());
  EXPECT_EQ(shown.ExitCode, 0);
  EXPECT_EQ(shown.Output, "43\n");
}

INSTANTIATE_TEST_SUITE_P(UnitNames, PascalClientTest,
                         testing::Values("plume", "documentation_editeur"));

}  // namespace
}  // namespace glosa
