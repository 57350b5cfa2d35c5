// The built program watching a source in a fresh folder, saved as editors
// save it.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>

#include "glosa/driver/demo_files_testing.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::TemporaryDirectory;

std::string SourceSaying(const std::string& word) {
  return ".topic A\r\n" + word + "\r\n";
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The watch's output, read until it holds the given number of reports.
class WatchOutput {
 public:
  explicit WatchOutput(ChildProcess& child) : Child(child) {}

  // Text grows across calls, so count is the total since the program started, not the number of
  // new reports. Reading one byte at a time stops right at the end of a banner and leaves the rest
  // of that report for a later read. An empty read fails the test instead of looping for ever.
  void AwaitReports(std::size_t count) {
    while (Count(Text, demo::Banner) < count) {
      const std::string byte = Child.ReadOutput(1);
      ASSERT_FALSE(byte.empty()) << "no report " << count << " in:\n" << Text;
      Text += byte;
    }
  }

  ChildProcess& Child;
  std::string Text;
};

TEST(WatchProgram, EachWayOfSavingGivesOneCompile) {
  TemporaryDirectory folder;
  folder.Write("demo.txt", SourceSaying("First"));
  ChildProcess child({GLOSA_BINARY, "--watch", "demo"}, ChildOptions().In(folder.Path()));
  WatchOutput output(child);
  output.AwaitReports(1);

  folder.Write("demo.txt", SourceSaying("InPlace"));
  output.AwaitReports(2);
  // A report is held back until its compile is over, so once the banner shows, demo.hlp can be
  // read.
  EXPECT_NE(folder.Read("demo.hlp").find("InPlace"), std::string::npos);

  // Writing the file under another name must bring no compile of its own; the rename over demo.txt
  // is the save.
  folder.Write(".demo.txt.new", SourceSaying("Renamed"));
  std::filesystem::rename(folder.At(".demo.txt.new"), folder.At("demo.txt"));
  output.AwaitReports(3);
  EXPECT_NE(folder.Read("demo.hlp").find("Renamed"), std::string::npos);

  // Two writes close together must settle into one compile, which sees the second text.
  folder.Write("demo.txt", SourceSaying("FirstWrite"));
  folder.Write("demo.txt", SourceSaying("SecondWrite"));
  output.AwaitReports(4);
  EXPECT_NE(folder.Read("demo.hlp").find("SecondWrite"), std::string::npos);

  // Time for a compile too many to show before the end.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  child.Signal(SIGINT);
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0);
  // The last AwaitReports stopped at the fourth banner, so what came after it is in end.Output; a
  // fifth compile would show there.
  const std::string all = output.Text + end.Output;
  // Four is the first compile plus one for each of the three saves.
  EXPECT_EQ(Count(all, demo::Banner), 4u) << all;
  EXPECT_EQ(Count(all, " ms\r\n" + demo::Banner), 4u) << all;
  EXPECT_EQ(folder.Has(".demo.hlp.glosa-tmp"), false);
}

}  // namespace
}  // namespace glosa
