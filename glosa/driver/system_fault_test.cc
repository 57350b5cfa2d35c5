// The built program on a real disk that fails: strace makes each system
// call that a run makes on its files fail in turn, as a faulty disk would
// (EIO). A run that fails leaves the folder as it was, names, permissions
// and bytes; a run that succeeds leaves the new outputs, and beside them at
// most the files it says it could not remove; a command line that is
// refused is refused whatever fails.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildErrors;
using testing_support::ChildOptions;
using testing_support::RunProgram;
using testing_support::TemporaryDirectory;

// Every file the run may touch: what strace watches.
const std::vector<std::string> RunFiles{"DEMO.TXT", "DEMO.HLP", "DEMO.PAS", ".DEMO.HLP.glosa-tmp",
                                        ".DEMO.PAS.glosa-tmp"};

struct Scene {
  const char* Name;
  bool PreviousOutputs;
  std::vector<std::string> Arguments;
  friend void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.Name; }
};

void SetUpScene(const TemporaryDirectory& directory, const Scene& scene) {
  directory.Write("DEMO.TXT", demo::Source);
  if (!scene.PreviousOutputs) return;
  directory.Write("DEMO.HLP", "previous help file");
  directory.Write("DEMO.PAS", "unit previous;");
  // Permissions of its own, which the new file must take.
  std::filesystem::permissions(directory.At("DEMO.HLP"), std::filesystem::perms(0640));
}

// What the folder holds: each name with its permissions and its bytes.
std::map<std::string, std::string> Snapshot(const TemporaryDirectory& directory) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(directory.Path())) {
    const std::string name = entry.path().filename().string();
    struct stat status;
    lstat(entry.path().c_str(), &status);
    entries[name] = std::to_string(status.st_mode & 07777) + ":" + directory.Read(name);
  }
  return entries;
}

// The run of the program in the folder under strace, which watches the
// run's files and writes what it saw to log.
ChildEnd TracedRun(const TemporaryDirectory& directory, const Scene& scene, const std::string& log,
                   const std::vector<std::string>& options) {
  std::vector<std::string> arguments{"strace", "-qq", "-o", log};
  for (const std::string& file : RunFiles) {
    arguments.insert(arguments.end(), {"-P", file, "-P", directory.At(file)});
  }
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.insert(arguments.end(), {"--", GLOSA_BINARY, "--no-wait"});
  arguments.insert(arguments.end(), scene.Arguments.begin(), scene.Arguments.end());
  // The leak check of a sanitized build cannot run under a tracer.
  return RunProgram(arguments, ChildOptions()
                                   .In(directory.Path())
                                   .WithEnvironment({"ASAN_OPTIONS=detect_leaks=0"})
                                   .WithErrors(ChildErrors::Captured));
}

// Each call of the log, as the system call's name and its number among the
// calls of that name.
std::vector<std::pair<std::string, int>> CallsIn(const std::string& log) {
  std::ifstream file(log);
  std::map<std::string, int> seen;
  std::vector<std::pair<std::string, int>> calls;
  for (std::string line; std::getline(file, line);) {
    // A call's line begins with its name and its parenthesis; strace's
    // other lines (the end of the process) do not.
    const std::size_t name = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_");
    if (name == 0 || name == std::string::npos || line[name] != '(') continue;
    const std::string call = line.substr(0, name);
    calls.emplace_back(call, ++seen[call]);
  }
  return calls;
}

bool StraceWorks() {
  if (!testing_support::FindOnPath("strace")) return false;
  const ChildEnd end =
      RunProgram({"strace", "-qq", "-o", "/dev/null", "true"},
                 ChildOptions().DiscardingOutput().WithErrors(ChildErrors::Captured));
  return end.ExitCode == 0;
}

class SystemFaultTest : public testing::TestWithParam<Scene> {};

TEST_P(SystemFaultTest, EachFailingCallLeavesTheFolderAsItWasOrTheOutputsWhole) {
  if (!StraceWorks()) GTEST_SKIP() << "strace cannot trace here";
  const TemporaryDirectory logs;
  const std::string log = logs.At("calls");
  const Scene& scene = GetParam();
  std::map<std::string, std::string> before;
  std::map<std::string, std::string> completed;
  std::optional<int> goodExitCode;
  {
    const TemporaryDirectory directory;
    SetUpScene(directory, scene);
    before = Snapshot(directory);
    goodExitCode = TracedRun(directory, scene, log, {}).ExitCode;
    completed = Snapshot(directory);
  }
  const std::vector<std::pair<std::string, int>> calls = CallsIn(log);
  ASSERT_GT(calls.size(), 5u);
  // The steps of making a temporary are among those that fail.
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.first == "flock"; }),
      goodExitCode == 1 ? 0 : (scene.PreviousOutputs ? 4 : 2));

  for (const auto& [call, number] : calls) {
    SCOPED_TRACE(call + " #" + std::to_string(number));
    const TemporaryDirectory directory;
    SetUpScene(directory, scene);
    const ChildEnd end =
        TracedRun(directory, scene, "/dev/null",
                  {"-e", "trace=" + call, "-e",
                   "inject=" + call + ":error=EIO:when=" + std::to_string(number)});
    std::map<std::string, std::string> after = Snapshot(directory);
    ASSERT_TRUE(end.ExitCode == 1 || (end.ExitCode == 0 && goodExitCode == 0))
        << end.Output << end.Errors;
    if (end.ExitCode == 1) {
      EXPECT_EQ(after, before) << end.Output;
      continue;
    }
    // What it could not remove it names; the rest is the outputs, whole.
    for (auto left = after.begin(); left != after.end();) {
      const bool told =
          end.Output.find("Fichier temporaire non supprim\x82 " + left->first) != std::string::npos;
      left = told ? after.erase(left) : std::next(left);
    }
    EXPECT_EQ(after, completed) << end.Output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SystemFaultTest,
    testing::Values(Scene{"OverPreviousOutputs", true, {"DEMO"}},
                    Scene{"WithoutOutputs", false, {"DEMO"}},
                    Scene{"HelpFileNamedAsTheSource", false, {"DEMO", "DEMO.TXT"}}),
    [](const testing::TestParamInfo<Scene>& test) { return test.param.Name; });

}  // namespace
}  // namespace glosa
