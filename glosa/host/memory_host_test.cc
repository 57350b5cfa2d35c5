#include "glosa/host/memory_host.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/halt.h"
#include "testing/expect_run_ends.h"
#include "testing/positioned_calls.h"

namespace glosa {
namespace {

HostResult WriteText(MemoryHost& host, FileHandle handle, std::string_view text) {
  return host.Write(handle, text.data(), static_cast<uint16_t>(text.size()));
}

std::string ReadText(MemoryHost& host, FileHandle handle, uint16_t count) {
  std::string buffer(count, '?');
  HostResult result = host.Read(handle, buffer.data(), count);
  EXPECT_TRUE(result.Ok());
  buffer.resize(static_cast<size_t>(result.Value));
  return buffer;
}

TEST(MemoryHostNames, MatchAcrossCaseAndSeparators) {
  MemoryHost host;
  host.AddFile("Sub\\Demo.txt", "text");
  EXPECT_TRUE(host.HasFile("SUB/DEMO.TXT"));
  EXPECT_TRUE(host.GetAttributes("sub/demo.TXT"));
  EXPECT_EQ(host.FileContents("sub\\DEMO.txt"), "text");
  EXPECT_TRUE(host.SameFile("sub/demo.txt", "SUB\\DEMO.TXT"));
  EXPECT_FALSE(host.SameFile("demo.txt", "sub/demo.txt"));
  // Only a to z fold: code page 850 letters keep their case.
  EXPECT_FALSE(host.SameFile("\x82.TXT", "\x90.TXT"));
}

TEST(MemoryHostNames, CreateOverAMatchKeepsTheFirstSpelling) {
  MemoryHost host;
  host.AddFile("Demo.Hlp", "old contents");
  HostResult created = host.Create("DEMO.HLP");
  ASSERT_TRUE(created.Ok());
  EXPECT_EQ(host.FileContents("demo.hlp"), "");
  EXPECT_TRUE(WriteText(host, created.Value, "new").Ok());
  EXPECT_TRUE(host.Close(created.Value).Ok());
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"Demo.Hlp"});
  EXPECT_EQ(host.FileContents("DEMO.HLP"), "new");
}

TEST(MemoryHostNames, DirectoriesExistButDoNotOpen) {
  MemoryHost host;
  host.AddDirectory("HELP");
  EXPECT_TRUE(host.GetAttributes("help"));
  EXPECT_FALSE(host.HasFile("HELP"));
  EXPECT_EQ(host.Open("HELP").Error, HostAccessDenied);
  EXPECT_EQ(host.Create("Help").Error, HostAccessDenied);
  EXPECT_EQ(host.Delete("HELP").Error, HostAccessDenied);
  EXPECT_TRUE(host.FileNames().empty());
  EXPECT_EQ(host.OpenHandles(), 0);
}

TEST(MemoryHostNames, OpenRegularRefusesDirectoriesAndDevices) {
  MemoryHost host;
  host.AddFile("DEMO.HLP", "ZKQW");
  host.AddDirectory("HELP");
  host.AddDevice("NUL");
  const HostResult opened = host.OpenRegular("demo.hlp");
  ASSERT_TRUE(opened.Ok());
  EXPECT_TRUE(host.Close(opened.Value).Ok());
  EXPECT_EQ(host.OpenRegular("help").Error, HostNotRegularFile);
  EXPECT_EQ(host.OpenRegular("nul").Error, HostNotRegularFile);
  EXPECT_EQ(host.OpenRegular("none").Error, HostFileNotFound);
  EXPECT_EQ(host.Calls(HostOperation::Open), 4);
  EXPECT_EQ(host.OpenHandles(), 0);
}

TEST(MemoryHostFiles, MissingNamesAndHandlesAreReported) {
  MemoryHost host;
  char byte = 0;
  EXPECT_FALSE(host.GetAttributes("NONE.TXT"));
  EXPECT_EQ(host.Open("NONE.TXT").Error, HostFileNotFound);
  EXPECT_EQ(host.Delete("NONE.TXT").Error, HostFileNotFound);
  EXPECT_EQ(host.Read(42, &byte, 1).Error, HostInvalidHandle);
  EXPECT_EQ(host.Write(42, &byte, 1).Error, HostInvalidHandle);
  EXPECT_EQ(host.Seek(42, 0).Error, HostInvalidHandle);
  EXPECT_EQ(host.Size(42).Error, HostInvalidHandle);
  EXPECT_EQ(host.Truncate(42, 0).Error, HostInvalidHandle);
  EXPECT_EQ(host.Close(42).Error, HostInvalidHandle);
}

TEST(MemoryHostFiles, ReadFollowsThePointerToTheEnd) {
  MemoryHost host;
  host.AddFile("A.TXT", "abcdef");
  HostResult opened = host.Open("a.txt");
  ASSERT_TRUE(opened.Ok());
  FileHandle handle = opened.Value;
  EXPECT_EQ(ReadText(host, handle, 4), "abcd");
  EXPECT_EQ(ReadText(host, handle, 4), "ef");
  EXPECT_EQ(ReadText(host, handle, 4), "");
  EXPECT_EQ(host.Seek(handle, 1).Value, 1);
  EXPECT_EQ(ReadText(host, handle, 2), "bc");
  EXPECT_EQ(host.Seek(handle, 100).Value, 100);
  EXPECT_EQ(ReadText(host, handle, 2), "");
  EXPECT_EQ(host.Size(handle).Value, 6);
  EXPECT_EQ(host.OpenHandles(), 1);
  EXPECT_TRUE(host.Close(handle).Ok());
  EXPECT_EQ(host.OpenHandles(), 0);
  EXPECT_EQ(host.Close(handle).Error, HostInvalidHandle);
}

TEST(MemoryHostFiles, AReadHandleTakesNoWrites) {
  MemoryHost host;
  host.AddFile("A.TXT", "abc");
  FileHandle handle = host.Open("A.TXT").Value;
  EXPECT_EQ(WriteText(host, handle, "x").Error, HostAccessDenied);
  EXPECT_EQ(host.Truncate(handle, 0).Error, HostAccessDenied);
  EXPECT_EQ(host.FileContents("A.TXT"), "abc");
}

TEST(MemoryHostFiles, WriteOverwritesExtendsAndFillsGapsWithZeros) {
  MemoryHost host;
  FileHandle handle = host.Create("B.HLP").Value;
  EXPECT_EQ(WriteText(host, handle, "abcdef").Value, 6);
  EXPECT_EQ(host.Seek(handle, 2).Value, 2);
  EXPECT_EQ(WriteText(host, handle, "XY").Value, 2);
  EXPECT_EQ(host.Size(handle).Value, 6);
  EXPECT_EQ(ReadText(host, handle, 10), "ef");
  EXPECT_EQ(host.Seek(handle, 8).Value, 8);
  EXPECT_EQ(WriteText(host, handle, "Z").Value, 1);
  EXPECT_EQ(host.FileContents("B.HLP"), std::string("abXYef\0\0Z", 9));
  EXPECT_TRUE(host.Truncate(handle, 3).Ok());
  EXPECT_EQ(host.FileContents("B.HLP"), "abX");
  // The pointer stays where it was: the next write leaves a gap again.
  EXPECT_EQ(WriteText(host, handle, "!").Value, 1);
  EXPECT_EQ(host.FileContents("B.HLP"), std::string("abX\0\0\0\0\0\0!", 10));
  EXPECT_TRUE(host.Delete("b.hlp").Ok());
  EXPECT_FALSE(host.GetAttributes("B.HLP"));
  EXPECT_TRUE(host.Close(handle).Ok());
}

TEST(MemoryHostFiles, PositionedCallsLeaveThePointerWhereItWas) {
  MemoryHost host;
  FileHandle handle = host.Create("B.HLP").Value;
  testing_support::ExpectPositionedCalls(host, handle);
  EXPECT_EQ(host.FileContents("B.HLP"), testing_support::PositionedCallsFile);
  char read[1] = {};
  EXPECT_EQ(host.WriteAt(handle, -1, "x", 1).Error, HostAccessDenied);
  EXPECT_EQ(host.ReadAt(handle, -1, read, 1).Error, HostAccessDenied);
  EXPECT_EQ(host.WriteAt(99, 0, "x", 1).Error, HostInvalidHandle);

  host.AddFile("A.TXT", "abc");
  EXPECT_EQ(host.WriteAt(host.Open("A.TXT").Value, 0, "x", 1).Error, HostAccessDenied);
}

TEST(MemoryHostOutputs, LocateTellsFilesFromDevicesAndAbsentNames) {
  MemoryHost host;
  host.AddFile("Out\\Demo.Hlp", "old");
  host.AddDevice("NUL");
  host.AddDirectory("DIR");
  struct Case {
    const char* Name;
    FileKind Kind;
    const char* Path;
  } cases[] = {
      {"out/demo.hlp", FileKind::Regular, "Out\\Demo.Hlp"},
      {"nul", FileKind::Other, "NUL"},
      {"dir", FileKind::Other, "DIR"},
      {"New.pas", FileKind::Absent, "New.pas"},
  };
  for (const Case& c : cases) {
    const OutputPlace place = host.LocateOutput(c.Name);
    EXPECT_EQ(place.Error, 0) << c.Name;
    EXPECT_EQ(place.Kind, c.Kind) << c.Name;
    EXPECT_EQ(place.Path, c.Path) << c.Name;
  }
  FileHandle device = host.Create("NUL").Value;
  EXPECT_EQ(WriteText(host, device, "gone").Value, 4);
  EXPECT_EQ(host.Size(device).Value, 0);
  EXPECT_TRUE(host.Close(device).Ok());
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"Out\\Demo.Hlp"});
}

TEST(MemoryHostOutputs, TemporariesAreNewAndRemovedUnlessAnotherRunHoldsThem) {
  MemoryHost host;
  host.AddFile("T.TMP", "stale");
  EXPECT_EQ(host.CreateTemporary("t.tmp", "T").Error, HostFileExists);
  EXPECT_TRUE(host.Remove("t.tmp").Ok());
  EXPECT_TRUE(host.Remove("t.tmp").Ok()) << "nothing to remove";
  FileHandle handle = host.CreateTemporary("T.TMP", "T").Value;
  EXPECT_TRUE(WriteText(host, handle, "new").Ok());
  EXPECT_TRUE(host.Close(handle).Ok());
  EXPECT_EQ(host.FileContents("T.TMP"), "new");
  host.HoldInOtherRun("T.TMP");
  EXPECT_EQ(host.Remove("T.TMP").Error, HostSharingViolation);
  EXPECT_TRUE(host.HasFile("T.TMP"));
}

TEST(MemoryHostOutputs, RenameKeepsTheTargetsSpellingAndExchangeSwapsContents) {
  MemoryHost host;
  host.AddFile("Demo.Hlp", "old");
  host.AddFile(".tmp", "new");
  FileHandle handle = host.Open(".TMP").Value;
  EXPECT_TRUE(host.Exchange(".tmp", "DEMO.HLP").Ok());
  EXPECT_EQ(host.FileContents("Demo.Hlp"), "new");
  EXPECT_EQ(host.FileContents(".tmp"), "old");
  // An open handle follows its file, as on Linux.
  EXPECT_EQ(ReadText(host, handle, 10), "new");
  EXPECT_TRUE(host.Rename(".tmp", "demo.hlp").Ok());
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"Demo.Hlp"});
  EXPECT_EQ(host.FileContents("Demo.Hlp"), "old");
  EXPECT_TRUE(host.Rename("Demo.Hlp", "Other.hlp").Ok());
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"Other.hlp"});
  EXPECT_EQ(host.Rename("none", "x").Error, HostFileNotFound);
  EXPECT_EQ(host.Exchange("Other.hlp", "none").Error, HostFileNotFound);
  EXPECT_TRUE(host.Close(handle).Ok());
}

TEST(MemoryHostFaults, FailCallCountsFromNowAndHasNoEffect) {
  MemoryHost host;
  FileHandle handle = host.Create("C.HLP").Value;
  EXPECT_TRUE(WriteText(host, handle, "1").Ok());
  host.FailCall(HostOperation::Write, 2, HostWriteFault);
  EXPECT_TRUE(WriteText(host, handle, "2").Ok());
  EXPECT_EQ(WriteText(host, handle, "3").Error, HostWriteFault);
  EXPECT_TRUE(WriteText(host, handle, "4").Ok());
  EXPECT_EQ(host.FileContents("C.HLP"), "124");
  EXPECT_EQ(host.Calls(HostOperation::Write), 4);
  EXPECT_EQ(host.Calls(HostOperation::Create), 1);
  EXPECT_EQ(host.Calls(HostOperation::Read), 0);

  host.FailCall(HostOperation::Close, 1, HostInvalidHandle);
  EXPECT_EQ(host.Close(handle).Error, HostInvalidHandle);
  EXPECT_EQ(host.OpenHandles(), 1);
  EXPECT_TRUE(host.Close(handle).Ok());

  host.FailCall(HostOperation::Create, 1, HostAccessDenied);
  EXPECT_EQ(host.Create("C.HLP").Error, HostAccessDenied);
  EXPECT_EQ(host.FileContents("C.HLP"), "124");
  host.FailCall(HostOperation::Delete, 1, HostAccessDenied);
  EXPECT_EQ(host.Delete("C.HLP").Error, HostAccessDenied);
  EXPECT_TRUE(host.HasFile("C.HLP"));
  host.FailCall(HostOperation::Rename, 1, HostNotSameDevice);
  EXPECT_EQ(host.Rename("C.HLP", "D.HLP").Error, HostNotSameDevice);
  host.FailCall(HostOperation::LocateOutput, 1, HostReadFault);
  EXPECT_EQ(host.LocateOutput("C.HLP").Error, HostReadFault);
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"C.HLP"});
}

TEST(MemoryHostFaults, ShortWriteTakesHalfTheBytes) {
  MemoryHost host;
  FileHandle handle = host.Create("D.HLP").Value;
  host.ShortWriteAt(2);
  EXPECT_EQ(WriteText(host, handle, "abc").Value, 3);
  EXPECT_EQ(WriteText(host, handle, "defgh").Value, 2);
  EXPECT_EQ(WriteText(host, handle, "ij").Value, 2);
  EXPECT_EQ(host.FileContents("D.HLP"), "abcdeij");
  // Positioned writes are counted apart.
  host.ShortWriteAt(HostOperation::WriteAt, 1);
  EXPECT_EQ(host.WriteAt(handle, 0, "ABCD", 4).Value, 2);
  EXPECT_EQ(host.WriteAt(handle, 0, "ABCD", 4).Value, 4);
  host.FailCall(HostOperation::ReadAt, 1, HostReadFault);
  char byte = 0;
  EXPECT_EQ(host.ReadAt(handle, 0, &byte, 1).Error, HostReadFault);
  EXPECT_EQ(host.Calls(HostOperation::Write), 3);
  EXPECT_EQ(host.Calls(HostOperation::WriteAt), 2);
}

TEST(MemoryHostConsole, CapturesOutputAndQueuedInput) {
  MemoryHost host;
  host.WriteOutput("Cr\x82");
  host.WriteOutput("\r\n");
  EXPECT_EQ(host.Output(), "Cr\x82\r\n");
  host.QueueInputLine("first");
  host.QueueInputLine("");
  EXPECT_EQ(host.ReadInputLine(), "first");
  EXPECT_EQ(host.ReadInputLine(), "");
  EXPECT_EQ(host.ReadInputLine(), std::nullopt);
}

TEST(MemoryHostConsole, InterruptEndsTheRunAtTheNthConsoleCall) {
  MemoryHost host;
  host.WriteOutput("before ");
  host.QueueInputLine("line");
  host.InterruptAtConsoleCall(2);
  host.WriteOutput("one ");
  testing_support::ExpectRunEnds(InterruptExitCode, testing_support::EndReport::Given,
                                 [&] { host.ReadInputLine(); });
  EXPECT_EQ(host.Output(), "before one ");
  EXPECT_EQ(host.ReadInputLine(), "line");
}

}  // namespace
}  // namespace glosa
