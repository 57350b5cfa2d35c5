/*
 * Drives GuardedFileStream over an in-memory host whose calls can be made to fail, and checks that
 * a failure ends the run with one report naming the file, while the end of a file stays silent.
 * Failures are set up on the host before the stream call that meets them, and that call runs
 * inside EndCode, which catches the end of the run. The stream outlives it, so several tests then
 * close it to show that nothing more is reported and no handle stays open.
 */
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

// The literals break after \x82 because the b and the c that follow are hex digits and would join
// the escape.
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

  // The stream is built directly in the caller's variable, with no copy or move, so one stream
  // owns the handle.
  GuardedFileStream Create(std::string_view name) {
    return GuardedFileStream(Host, Report, name, CreateMode, 1024);
  }

  MemoryHost Host;
  std::string SourceName = "DEMO.TXT";
  LineNumber Line = 0;
  Diagnostics Report{Host, SourceName};
};

TEST_F(GuardedFileStreamTest, OpenFailuresNameTheFileAndTellCreationFromOpening) {
  Host.AddDirectory("DOCS");
  EXPECT_EQ(EndCode([&] { GuardedFileStream(Host, Report, "DOCS", ReadMode, 1024); }), 1);
  // Access denied would count as "not found" for a file being opened; in CreateMode the same error
  // is reported as a failed creation.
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
  GuardedFileStream source(Host, Report, "DEMO.TXT", ReadMode, 1024);
  char bytes[2] = {'?', '?'};
  source.Read(bytes, 2);
  EXPECT_EQ(source.Status, StatusEndReached);
  // The file holds one byte and two were asked for: the short read leaves a zero here, not the
  // 'a'.
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(Host.Output(), "");
  source.Close();
  EXPECT_TRUE(Host.HasFile("DEMO.TXT"));
}

TEST_F(GuardedFileStreamTest, ReadFailureNamesTheFile) {
  Host.AddFile("DEMO.TXT", "abc");
  GuardedFileStream source(Host, Report, "DEMO.TXT", ReadMode, 1024);
  Line = 7;
  // Set after the stream is open, so the failure meets the first read of the file, when the count
  // is already at 7.
  Host.FailCall(HostOperation::Read, 1, HostReadFault);
  char byte;
  EXPECT_EQ(EndCode([&] { source.Read(&byte, 1); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT(7): Erreur dans le fichier DEMO.TXT\r\n\r\n" + Prompt);
}

TEST_F(GuardedFileStreamTest, OpenFailuresTellAMissingFileFromAFaultyOne) {
  struct Case {
    int Error;
    std::string Message;
  } cases[] = {
      {HostFileNotFound, "Fichier introuvable DEMO.TXT"},
      {HostPathNotFound, "Fichier introuvable DEMO.TXT"},
      {HostAccessDenied, "Fichier introuvable DEMO.TXT"},
      {HostReadFault, "Erreur dans le fichier DEMO.TXT"},
      {HostTooManyOpenFiles, "Erreur dans le fichier DEMO.TXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Error);
    // A host and a Diagnostics of its own give each case an empty output and a fresh count of Open
    // calls. This Diagnostics follows no line count, so no number appears.
    MemoryHost host;
    Diagnostics report(host, SourceName);
    host.FailCall(HostOperation::Open, 1, c.Error);
    EXPECT_EQ(EndCode([&] { GuardedFileStream(host, report, "DEMO.TXT", ReadMode, 1024); }), 1);
    EXPECT_EQ(host.Output(), "Erreur: DEMO.TXT " + c.Message + "\r\n" + Prompt);
  }
}

TEST_F(GuardedFileStreamTest, AFilePastTheLargestPositionIsReportedAsSuch) {
  Host.AddDevice("/dev/null");
  GuardedFileStream stream = Create("/dev/null");
  // At the largest position one more byte is already too many, so the write of "x" fails.
  stream.Seek(MaxStreamSize);
  Line = 12;
  EXPECT_EQ(EndCode([&] { stream.Write("x", 1); }), 1);
  EXPECT_EQ(
      Host.Output(),
      "Erreur: DEMO.TXT(12): Fichier /dev/null de plus de 2147483647 octets.\r\n\r\n" + Prompt);
  stream.Close();
}

TEST_F(GuardedFileStreamTest, FullDiskIsReportedOnceAndNothingMoreIsWritten) {
  GuardedFileStream unit = Create("DEMO.PAS");
  // 1500 bytes do not fit the buffer of 1024, so Write itself reaches the host and meets the short
  // write.
  const std::string text(1500, 'u');
  Host.ShortWriteAt(1);
  EXPECT_EQ(EndCode([&] { unit.Write(text.data(), static_cast<uint16_t>(text.size())); }), 1);
  const int writes = Host.Calls(HostOperation::Write);
  unit.Close();
  // Closing after the failure must not try the pending bytes again, or the full disk would be
  // reported twice.
  EXPECT_EQ(Host.Calls(HostOperation::Write), writes);
  EXPECT_EQ(Host.Output(), DiskFullReport + Prompt);
  EXPECT_EQ(Host.OpenHandles(), 0);
}

TEST_F(GuardedFileStreamTest, FullDiskAtTheLastWriteOutIsReportedOnce) {
  GuardedFileStream unit = Create("DEMO.PAS");
  // Four bytes stay in the buffer, so the host's first write comes with Close.
  unit.Write("unit", 4);
  Host.ShortWriteAt(1);
  EXPECT_EQ(EndCode([&] { unit.Close(); }), 1);
  EXPECT_EQ(Host.OpenHandles(), 0);
  // The failed Close has already given up the handle, so this one returns at once and adds no
  // second report.
  unit.Close();
  EXPECT_EQ(Host.Output(), DiskFullReport + Prompt);
}

TEST_F(GuardedFileStreamTest, AFileMadeElsewhereIsReportedUnderItsOwnName) {
  const auto createTemporary = [&] { return Host.CreateTemporary(".DEMO.HLP.tmp"); };
  GuardedFileStream help(Host, Report, "DEMO.HLP", 1024, createTemporary);
  EXPECT_EQ(help.Mode, CreateMode);
  help.Write("help", 4);
  Host.FailCall(HostOperation::Write, 1, HostWriteFault);
  EXPECT_EQ(EndCode([&] { help.Close(); }), 1);
  EXPECT_EQ(Host.FileContents(".DEMO.HLP.tmp"), "");
  EXPECT_EQ(Host.OpenHandles(), 0);
  // The first temporary is still there under the same name, so it cannot be created again. The
  // report speaks of creation because this constructor sets CreateMode, and it names DEMO.HLP, not
  // the temporary.
  EXPECT_EQ(EndCode([&] { GuardedFileStream(Host, Report, "DEMO.HLP", 1024, createTemporary); }),
            1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Erreur dans le fichier DEMO.HLP\r\n" + Prompt +
                               "Erreur: DEMO.TXT Cr\x82"
                               "ation impossible DEMO.HLP\r\n" +
                               Prompt);
}

TEST_F(GuardedFileStreamTest, FailedCloseIsReportedOnce) {
  GuardedFileStream unit = Create("DEMO.PAS");
  Host.FailCall(HostOperation::Close, 1, HostInvalidHandle);
  EXPECT_EQ(EndCode([&] { unit.Close(); }), 1);
  // The stream is no longer open although the host refused to close it, so a second Close stays
  // silent.
  unit.Close();
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Erreur dans le fichier DEMO.PAS\r\n" + Prompt);
}

TEST_F(GuardedFileStreamTest, UnregisteredObjectTypeIsAnInternalError) {
  struct Unregistered : Streamable {};
  GuardedFileStream help = Create("DEMO.HLP");
  // The registry is empty, so PutObject cannot find the object's type. That error is none of the
  // file failures that Error tells apart, and it ends as the internal error.
  const StreamRegistry registry;
  const Unregistered object;
  EXPECT_EQ(EndCode([&] { help.PutObject(registry, &object); }), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Erreur interne.\r\n" + Prompt);
}

}  // namespace
}  // namespace glosa
