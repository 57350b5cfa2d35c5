// The shared library as a program's linker and loader meet it: its name,
// the functions it exports (those of its header and no other), and nothing
// in it of the compiler.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "testing/child_process.h"

namespace glosahelp {
namespace {

using ::testing_support::RunProgram;

// The names in the output of nm whose kind is one of kinds.
std::set<std::string> Symbols(const std::string& output, const std::string& kinds) {
  std::set<std::string> names;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    // "address kind name", or "kind name" for what has no address.
    const std::size_t kind = line.find(' ') + 1;
    if (kind == 0 || kind + 2 > line.size()) continue;
    if (kinds.find(line[kind]) != std::string::npos) names.insert(line.substr(kind + 2));
  }
  return names;
}

std::set<std::string> HeaderFunctions() {
  std::ifstream header(GLOSAHELP_HEADER);
  std::ostringstream text;
  text << header.rdbuf();
  const std::string declarations = text.str();
  const std::regex function(R"((glosa_help_[a-z0-9_]+)\()");
  std::set<std::string> names;
  for (auto match = std::sregex_iterator(declarations.begin(), declarations.end(), function);
       match != std::sregex_iterator(); ++match) {
    names.insert((*match)[1]);
  }
  return names;
}

TEST(SharedLibraryTest, ExportsTheFunctionsOfItsHeaderAndNoOther) {
  const auto nm = RunProgram({"nm", "-D", "--defined-only", GLOSAHELP_SHARED});
  ASSERT_EQ(nm.ExitCode, 0) << nm.Output;
  const std::set<std::string> exported = Symbols(nm.Output, "TtWwDdBbRrVvAi");
  EXPECT_EQ(exported, HeaderFunctions());
  EXPECT_GE(exported.size(), 19u);
}

TEST(SharedLibraryTest, IsNamedForItsMajorVersion) {
  const auto objdump = RunProgram({"objdump", "-p", GLOSAHELP_SHARED});
  ASSERT_EQ(objdump.ExitCode, 0) << objdump.Output;
  EXPECT_NE(objdump.Output.find("SONAME               libglosahelp.so.1\n"), std::string::npos)
      << objdump.Output;
  EXPECT_NE(std::string(GLOSAHELP_SHARED).find("libglosahelp.so.1.1.0"), std::string::npos);
}

// No function that the compiler's own layers define is in the library: it
// is built from the reader, the browser and what they stand on alone.
TEST(SharedLibraryTest, HoldsNothingOfTheCompiler) {
  const auto library = RunProgram({"nm", "-C", "--defined-only", GLOSAHELP_SHARED});
  ASSERT_EQ(library.ExitCode, 0);
  const std::set<std::string> inside = Symbols(library.Output, "Tt");
  std::istringstream archives(GLOSA_COMPILER_ARCHIVES);
  std::string archive;
  int compared = 0;
  while (std::getline(archives, archive, ',')) {
    const auto compiler = RunProgram({"nm", "-C", "--defined-only", archive});
    ASSERT_EQ(compiler.ExitCode, 0) << archive;
    for (const std::string& function : Symbols(compiler.Output, "T")) {
      EXPECT_EQ(inside.count(function), 0u) << function << " of " << archive;
      ++compared;
    }
  }
  EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace glosahelp
