#include "glosa/diagnostics/guarded_file_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/stream_registration.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

const std::string Prompt =
    "Appuyer sur Entr\x82"
    "e...\r\n";

const std::string DiskFullReport =
    "Erreur: DEMO.TXT D\x82"
    "bordement disque pendant \x82"
    "criture de DEMO.PAS\r\n";

class GuardedFileStreamTest : public testing::Test {
 protected:
  GuardedFileStreamTest() { Report.FollowLineCount(Line); }

  // Runs action, which must end the run; returns the exit code.
  template <typename Action>
  int EndCode(Action action) {
    return testing_support::RunEndOf(action).ExitCode;
  }

  GuardedFileStream Create(std::string_view name) {
    return GuardedFileStream(Host, Report, ExitCode, name, CreateMode, 1024);
  }

  MemoryHost Host;
  std::string SourceName = "DEMO.TXT";
  LineNumber Line = 0;
  int ExitCode = 0;
  Diagnostics Report{Host, SourceName};
};

TEST_F(GuardedFileStreamTest, OpenFailuresNameTheFileAndTellCreationFromOpening) {
  Host.AddDirectory("DOCS");
  EXPECT_EQ(EndCode([&] { GuardedFileStream(Host, Report, ExitCode, "DOCS", ReadMode, 1024); }), 1);
  Host.FailCall(HostOperation::Create, 1, HostAccessDenied);
  EXPECT_EQ(EndCode([&] { Create("A:\\OUT.PAS"); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Fichier introuvable DOCS\r\n" + Prompt +
                               "Erreur: DEMO.TXT Cr\x82"
                               "ation impossible A:\\OUT.PAS\r\n" +
                               Prompt);
}

TEST_F(GuardedFileStreamTest, KeepsTheWholeName) {
  const std::string longName(300, 'x');
  GuardedFileStream stream = Create(longName);
  EXPECT_EQ(stream.FileName, longName);
  EXPECT_EQ(stream.Mode, CreateMode);
  stream.Close();
  EXPECT_TRUE(Host.HasFile(longName));
}

TEST_F(GuardedFileStreamTest, EndOfFileIsSilent) {
  Host.AddFile("DEMO.TXT", "a");
  GuardedFileStream source(Host, Report, ExitCode, "DEMO.TXT", ReadMode, 1024);
  char bytes[2] = {'?', '?'};
  source.Read(bytes, 2);
  EXPECT_EQ(source.Status, StatusEndReached);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(Host.Output(), "");
  source.Close();
  EXPECT_TRUE(Host.HasFile("DEMO.TXT"));
}

TEST_F(GuardedFileStreamTest, ReadFailureNamesTheFile) {
  Host.AddFile("DEMO.TXT", "abc");
  GuardedFileStream source(Host, Report, ExitCode, "DEMO.TXT", ReadMode, 1024);
  Line = 7;
  Host.FailCall(HostOperation::Read, 1, HostReadFault);
  char byte;
  EXPECT_EQ(EndCode([&] { source.Read(&byte, 1); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT(7): Erreur dans le fichier DEMO.TXT\r\n\r\n" + Prompt);
}

TEST_F(GuardedFileStreamTest, FullDiskIsReportedOnceAndThePartialFileDeleted) {
  GuardedFileStream unit = Create("DEMO.PAS");
  const std::string text(1500, 'u');
  Host.ShortWriteAt(1);
  EXPECT_EQ(EndCode([&] { unit.Write(text.data(), static_cast<uint16_t>(text.size())); }), 1);
  ExitCode = 1;
  unit.Close();
  EXPECT_EQ(Host.Output(), DiskFullReport + Prompt);
  EXPECT_FALSE(Host.HasFile("DEMO.PAS"));
  EXPECT_EQ(Host.OpenHandles(), 0);
}

TEST_F(GuardedFileStreamTest, FullDiskAtTheLastWriteOutIsReportedOnceAndTheFileDeleted) {
  GuardedFileStream unit = Create("DEMO.PAS");
  unit.Write("unit", 4);
  Host.ShortWriteAt(1);
  EXPECT_EQ(EndCode([&] { unit.Close(); }), 1);
  EXPECT_FALSE(Host.HasFile("DEMO.PAS"));
  EXPECT_EQ(Host.OpenHandles(), 0);
  unit.Close();
  EXPECT_EQ(Host.Output(), DiskFullReport + Prompt);
}

TEST_F(GuardedFileStreamTest, CreatedFileIsKeptOnSuccessAndDeletedWhenTheRunFails) {
  {
    GuardedFileStream kept = Create("KEPT.PAS");
    kept.Write("unit", 4);
    kept.Close();
  }
  EXPECT_EQ(Host.FileContents("KEPT.PAS"), "unit");
  Host.AddFile("DEMO.TXT", "text");
  GuardedFileStream source(Host, Report, ExitCode, "DEMO.TXT", ReadMode, 1024);
  GuardedFileStream dropped = Create("DROPPED.PAS");
  ExitCode = 1;
  source.Close();
  dropped.Close();
  EXPECT_FALSE(Host.HasFile("DROPPED.PAS"));
  EXPECT_TRUE(Host.HasFile("DEMO.TXT"));
}

TEST_F(GuardedFileStreamTest, FailedCloseIsReportedAndLeavesNoFile) {
  GuardedFileStream unit = Create("DEMO.PAS");
  Host.FailCall(HostOperation::Close, 1, HostInvalidHandle);
  EXPECT_EQ(EndCode([&] { unit.Close(); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Erreur dans le fichier DEMO.PAS\r\n" + Prompt);
  EXPECT_FALSE(Host.HasFile("DEMO.PAS"));
}

TEST_F(GuardedFileStreamTest, FailedDeletionIsARuntimeFailureWithTheSystemsCode) {
  GuardedFileStream unit = Create("DEMO.PAS");
  ExitCode = 1;
  Host.FailCall(HostOperation::Delete, 1, HostAccessDenied);
  testing_support::ExpectRunError(HostAccessDenied, [&] { unit.Close(); });
}

TEST_F(GuardedFileStreamTest, UnregisteredObjectTypeIsAnInternalError) {
  struct Unregistered : Streamable {};
  GuardedFileStream help = Create("DEMO.HLP");
  const StreamRegistry registry;
  const Unregistered object;
  EXPECT_EQ(EndCode([&] { help.PutObject(registry, &object); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Erreur interne.\r\n" + Prompt);
}

}  // namespace
}  // namespace glosa
