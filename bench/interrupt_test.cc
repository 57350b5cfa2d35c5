// Ctrl-C, SIGTERM or SIGHUP while a large generated source compiles: the
// run ends as an interrupted one (exit code 255), with the files under the
// output names as they were and no temporary left. In process, at every
// read and write of a file in turn; and the built program, signalled once
// its run is under way, its source a file or a FIFO.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/help_source_generator.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "testing/child_process.h"
#include "testing/fifo_writer.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::FifoWriter;
using testing_support::TemporaryDirectory;

const std::string PreviousHelp = "previous help file";
const std::string PreviousUnit = "unit previous;";

std::string GeneratedSource(double megabytes) {
  std::ostringstream source;
  bench::GenerateHelpSource(static_cast<int64_t>(megabytes * 1e6), source);
  return source.str();
}

void SetUpFiles(MemoryHost& host, const std::string& source) {
  host.AddFile("BIG.TXT", source);
  host.AddFile("BIG.HLP", PreviousHelp);
  host.AddFile("BIG.PAS", PreviousUnit);
}

bool ReadsOrWritesBytes(HostOperation op) {
  return op == HostOperation::Read || op == HostOperation::Write || op == HostOperation::ReadAt ||
         op == HostOperation::WriteAt;
}

TEST(InterruptTest, AnInterruptAtAnyReadOrWriteOfAFileLeavesTheFilesAsTheyWere) {
  const std::string source = GeneratedSource(0.3);
  MemoryHost good;
  SetUpFiles(good, source);
  good.RecordCalls();
  ASSERT_EQ(RunGlosa(good, {"--no-wait", "BIG"}), 0);
  std::map<HostOperation, int> calls;
  for (const MemoryHost::Call& call : good.CallLog()) {
    if (ReadsOrWritesBytes(call.Op)) ++calls[call.Op];
  }
  ASSERT_GT(calls[HostOperation::Read], 5);
  ASSERT_GT(calls[HostOperation::Write] + calls[HostOperation::WriteAt], 5);
  for (const auto& [op, count] : calls) {
    for (int nth = 1; nth <= count; ++nth) {
      SCOPED_TRACE(std::string(NameOf(op)) + " #" + std::to_string(nth));
      MemoryHost host;
      SetUpFiles(host, source);
      host.InterruptAtCall(op, nth);
      EXPECT_EQ(RunGlosa(host, {"--no-wait", "BIG"}), 255);
      EXPECT_EQ(host.FileNames(), (std::vector<std::string>{"BIG.HLP", "BIG.PAS", "BIG.TXT"}));
      EXPECT_EQ(host.FileContents("BIG.HLP"), PreviousHelp);
      EXPECT_EQ(host.FileContents("BIG.PAS"), PreviousUnit);
      EXPECT_EQ(host.Output().find("Erreur"), std::string::npos) << host.Output();
      EXPECT_EQ(host.OpenHandles(), 0);
    }
  }
}

// About 20 MB: a tenth of a second of compiling, long after the run has
// made its temporaries.
class SignalWhileCompilingTest : public testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    Master = new TemporaryDirectory;
    std::ofstream source(Master->At("BIG.TXT"), std::ios::binary);
    bench::GenerateHelpSource(20'000'000, source);
  }
  static void TearDownTestSuite() {
    delete Master;
    Master = nullptr;
  }

  void SetUp() override {
    Directory.Write("BIG.HLP", PreviousHelp);
    Directory.Write("BIG.PAS", PreviousUnit);
  }

  // Signals the run once it has made the help file's temporary, which it
  // makes after the unit's and before it compiles.
  ChildEnd SignalOnceUnderWay(ChildProcess& glosa) const {
    const std::filesystem::path temporary = Directory.Path() / ".BIG.HLP.glosa-tmp";
    while (!std::filesystem::exists(temporary) && glosa.Running()) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    glosa.Signal(GetParam());
    return glosa.Wait(std::chrono::seconds(30));
  }

  void ExpectFilesAsTheyWere(const std::vector<std::string>& names) const {
    EXPECT_EQ(testing_support::FileNamesIn(Directory.Path()), names);
    EXPECT_EQ(Directory.Read("BIG.HLP"), PreviousHelp);
    EXPECT_EQ(Directory.Read("BIG.PAS"), PreviousUnit);
  }

  static ChildProcess Glosa(const TemporaryDirectory& directory) {
    return ChildProcess({GLOSA_BINARY, "--no-wait", "BIG"}, ChildOptions().In(directory.Path()));
  }

  static TemporaryDirectory* Master;
  TemporaryDirectory Directory;
};

TemporaryDirectory* SignalWhileCompilingTest::Master = nullptr;

TEST_P(SignalWhileCompilingTest, ASourceFileStopsCompilingAndLeavesTheFilesAsTheyWere) {
  std::filesystem::create_hard_link(Master->At("BIG.TXT"), Directory.At("BIG.TXT"));
  ChildProcess glosa = Glosa(Directory);
  const ChildEnd end = SignalOnceUnderWay(glosa);
  EXPECT_EQ(end.ExitCode, 255);
  EXPECT_EQ(end.Output.find("Erreur"), std::string::npos) << end.Output;
  ExpectFilesAsTheyWere({"BIG.HLP", "BIG.PAS", "BIG.TXT"});
}

// The writer cannot finish before the signal: the run is bound to be
// compiling when it comes.
TEST_P(SignalWhileCompilingTest, AFifoSourceStopsCompilingAndLeavesTheFilesAsTheyWere) {
  std::ifstream file(Master->At("BIG.TXT"), std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  FifoWriter source(Directory.At("BIG.TXT"), contents.str());
  ChildProcess glosa = Glosa(Directory);
  source.AwaitWritten(2'000'000);
  const ChildEnd end = SignalOnceUnderWay(glosa);
  EXPECT_EQ(end.ExitCode, 255);
  EXPECT_LT(source.Written(), contents.str().size());
  ExpectFilesAsTheyWere({"BIG.HLP", "BIG.PAS", "BIG.TXT"});
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalWhileCompilingTest,
                         testing::Values(SIGINT, SIGTERM, SIGHUP));

}  // namespace
}  // namespace glosa
