// The built program killed outright (SIGKILL) at moments spread over a long
// compile: whenever it dies, each output name holds its previous file or
// the complete new one, and the next run clears what the killed one left.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using std::chrono::microseconds;
using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::TemporaryDirectory;

const std::string PreviousHelp = "previous help file";
const std::string PreviousUnit = "unit previous;";
constexpr int Moments = 16;

// About 4 MB: topics of wrapping and fixed paragraphs with references
// forward, back and to themselves.
std::string LargeSource() {
  const int topics = 3000;
  std::string source;
  for (int topic = 0; topic < topics; ++topic) {
    const std::string name = "T" + std::to_string(topic);
    source += ".topic " + name + "\r\n";
    for (int paragraph = 0; paragraph < 5; ++paragraph) {
      source += "Paragraph " + std::to_string(paragraph) + " of {" + name + "}, before {T" +
                std::to_string((topic + 1) % topics) + "} and after {the previous:T" +
                std::to_string((topic + topics - 1) % topics) + "},\r\n";
      for (int line = 0; line < 2; ++line) {
        source += std::string(60, static_cast<char>('a' + (topic + line) % 26)) + " words\r\n";
      }
      source += "\r\n";
    }
    source += "  a fixed line\r\n  and another\r\n\r\n";
  }
  return source;
}

class KillTest : public testing::Test {
 protected:
  KillTest() { Master.Write("big.txt", LargeSource()); }

  // A directory with the source and the previous outputs.
  void Prepare(const TemporaryDirectory& directory) const {
    std::filesystem::create_hard_link(Master.At("big.txt"), directory.At("big.txt"));
    directory.Write("big.hlp", PreviousHelp);
    directory.Write("big.pas", PreviousUnit);
  }

  static ChildEnd Compile(const TemporaryDirectory& directory) {
    return testing_support::RunProgram({GLOSA_BINARY, "--no-wait", "big"},
                                       ChildOptions().In(directory.Path()));
  }

  TemporaryDirectory Master;
};

TEST_F(KillTest, EachOutputIsEitherThePreviousFileOrTheWholeNewOne) {
  TemporaryDirectory reference;
  Prepare(reference);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Compile(reference).ExitCode, 0);
  const auto whole =
      std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - start);
  const std::string newHelp = reference.Read("big.hlp");
  const std::string newUnit = reference.Read("big.pas");
  ASSERT_GT(newHelp.size(), 2'000'000u);

  int leftTemporaries = 0;
  for (int moment = 0; moment < Moments; ++moment) {
    const microseconds delay = whole * moment / (Moments - 1);
    SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " us");
    TemporaryDirectory directory;
    Prepare(directory);
    ChildProcess glosa({GLOSA_BINARY, "--no-wait", "big"},
                       ChildOptions::Unattended().In(directory.Path()));
    std::this_thread::sleep_for(delay);
    glosa.Signal(SIGKILL);
    glosa.Wait();
    const std::string help = directory.Read("big.hlp");
    const std::string unit = directory.Read("big.pas");
    EXPECT_TRUE(help == PreviousHelp || help == newHelp) << help.size() << " bytes";
    EXPECT_TRUE(unit == PreviousUnit || unit == newUnit) << unit.size() << " bytes";
    if (testing_support::FileNamesIn(directory.Path()).size() > 3) ++leftTemporaries;

    EXPECT_EQ(Compile(directory).ExitCode, 0);
    EXPECT_EQ(testing_support::FileNamesIn(directory.Path()),
              (std::vector<std::string>{"big.hlp", "big.pas", "big.txt"}));
    EXPECT_EQ(directory.Read("big.hlp"), newHelp);
    EXPECT_EQ(directory.Read("big.pas"), newUnit);
  }
  // Some run must have died while it wrote, or the test proved nothing.
  EXPECT_GT(leftTemporaries, 0);
}

}  // namespace
}  // namespace glosa
