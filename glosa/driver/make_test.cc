// GLOSA in make files: a rule with no source still shows the usage and
// succeeds, and a help text edited without a change to its names rebuilds
// the help file but nothing that uses the unit.

#include <gtest/gtest.h>

#include <chrono>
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

const std::string MakeFile =
    "SRC =\n"
    "all: show.stamp\n"
    "usage:\n"
    "\t$(GLOSA) --no-wait $(SRC)\n"
    "plume.hlp: plume.txt\n"
    "\t$(GLOSA) --no-wait --messages=gnu plume\n"
    "plume.pas: plume.hlp ;\n"
    "show.stamp: plume.pas\n"
    "\techo built >> builds.log\n"
    "\ttouch show.stamp\n";

class MakeTest : public testing::Test {
 protected:
  void SetUp() override {
    Make = testing_support::FindOnPath("make");
    if (!Make) GTEST_SKIP() << "make is not installed";
    Directory.Write("Makefile", MakeFile);
  }

  ChildEnd RunMake(const std::string& target = "all") {
    return RunProgram({Make->string(), "-s", std::string("GLOSA=") + GLOSA_BINARY, target},
                      ChildOptions().In(Directory.Path()));
  }

  // Every file made earlier than the source: the next make sees the source
  // changed, whatever the clock's grain.
  void EditSource(const std::string& text) {
    Directory.Write("plume.txt", text);
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(Directory.Path())) {
      std::filesystem::last_write_time(entry.path(), now - std::chrono::seconds(100));
    }
    std::filesystem::last_write_time(Directory.At("plume.txt"), now - std::chrono::seconds(50));
  }

  std::optional<std::filesystem::path> Make;
  TemporaryDirectory Directory;
};

TEST_F(MakeTest, ARuleWithoutASourceShowsTheUsageAndSucceeds) {
  const ChildEnd usage = RunMake("usage");
  EXPECT_EQ(usage.ExitCode, 0) << usage.Output;
  EXPECT_NE(usage.Output.find("Syntaxe: GLOSA <FicAideS>[.TXT]"), std::string::npos)
      << usage.Output;
}

TEST_F(MakeTest, ATextEditedWithoutNewNamesRebuildsNothingThatUsesTheUnit) {
  EditSource(".topic Contents\nSee {Keys}.\n.topic Keys\nF1.\n");
  ASSERT_EQ(RunMake().ExitCode, 0);
  EXPECT_EQ(Directory.Read("builds.log"), "built\n");

  EditSource(".topic Contents\nSee {the keys:Keys}.\n.topic Keys\nF1 helps.\n");
  const std::string helpBefore = Directory.Read("plume.hlp");
  ASSERT_EQ(RunMake().ExitCode, 0);
  EXPECT_NE(Directory.Read("plume.hlp"), helpBefore);
  EXPECT_EQ(Directory.Read("builds.log"), "built\n");

  EditSource(".topic Contents\nSee {Keys}.\n.topic Keys\nF1.\n.topic More\n");
  ASSERT_EQ(RunMake().ExitCode, 0);
  EXPECT_EQ(Directory.Read("builds.log"), "built\nbuilt\n");
}

}  // namespace
}  // namespace glosa
