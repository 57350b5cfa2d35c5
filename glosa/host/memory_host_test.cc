/*
 * Drives an in-memory host through its set-up calls, injected faults, guard, console and file
 * watching, and checks what each leaves behind. A test builds its own host, so no state passes
 * from one to the next. Within a test the order of calls matters: a fault is armed for the Nth
 * call of one operation counted from the arming, while Calls() gives the total since the host was
 * made. Results are therefore checked from two sides, by what a call returned and by the contents,
 * handles or clock afterwards.
 */
#include "glosa/host/memory_host.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/halt.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

// The count is narrowed to 16 bits, so a text must stay below 65536 bytes; a longer one would
// silently be written only in part.
HostResult WriteText(MemoryHost& host, FileHandle handle, std::string_view text) {
  return host.Write(handle, text.data(), static_cast<uint16_t>(text.size()));
}

// What the host does is held to the real host by the contract suite; here
// is what only this one has: its set-up, its faults and its console.

TEST(MemoryHostSetUp, EntriesGoUnderTheirExactNamesWithTheDirectoriesOnTheirWay) {
  MemoryHost host;
  host.AddFile("Sub\\Deep\\Demo.txt", "text");
  host.AddFile("sub/DEMO.TXT", "other");
  host.AddDevice("/dev/null");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  // "Sub" and "sub" stay two directories, and the device is not listed as a file.
  EXPECT_EQ(host.FileNames(), (std::vector<std::string>{"Sub/Deep/Demo.txt", "sub/DEMO.TXT"}));
  EXPECT_TRUE(host.GetAttributes("SUB/deep"));
  // "SUB" matches both "Sub" and "sub" and has the exact spelling of neither; the first in byte
  // order wins, and 'S' sorts before 's', so this reaches "text" and not "other".
  EXPECT_EQ(host.FileContents("SUB\\DEEP\\demo.TXT"), "text");
  EXPECT_TRUE(host.HasFile("sub/demo.txt"));
  EXPECT_FALSE(host.HasFile("/dev/null"));
  EXPECT_FALSE(host.HasFile("sub"));
  // A missing file reads as empty text, so only HasFile can show that it is absent.
  EXPECT_EQ(host.FileContents("none"), "");
  const HostResult created = host.Create("Sub/Deep/New.hlp");
  EXPECT_TRUE(created.Ok());
  EXPECT_EQ(host.OpenHandles(), 1);
  EXPECT_TRUE(host.Close(created.Value).Ok());
  EXPECT_EQ(host.OpenHandles(), 0);
}

TEST(MemoryHostFaults, EveryFileCallIsRecordedWithItsFile) {
  MemoryHost host;
  host.AddFile("A.TXT", "abc");
  host.RecordCalls();
  const FileHandle handle = host.Open("a.txt").Value;
  char byte = 0;
  host.Read(handle, &byte, 1);
  host.Close(handle);
  host.Remove("none");
  const std::vector<MemoryHost::Call>& calls = host.CallLog();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].Op, HostOperation::Open);
  // Open is logged with the name as it was typed, unlike the calls on a handle below.
  EXPECT_EQ(calls[0].File, "a.txt");
  EXPECT_EQ(calls[1].Op, HostOperation::Read);
  EXPECT_EQ(calls[1].File, "A.TXT") << "a handle's file by its name";
  EXPECT_EQ(calls[2].Op, HostOperation::Close);
  EXPECT_EQ(calls[3].Op, HostOperation::Remove);
  EXPECT_EQ(host.Calls(HostOperation::Open), 1);
}

TEST(MemoryHostFaults, FailCallCountsFromNowAndHasNoEffect) {
  MemoryHost host;
  FileHandle handle = host.Create("C.HLP").Value;
  EXPECT_TRUE(WriteText(host, handle, "1").Ok());
  // The write of "1" is already past and does not count: "2" is the first from here, "3" the
  // second and fails, and "4" goes through because the fault is spent.
  host.FailCall(HostOperation::Write, 2, HostWriteFault);
  EXPECT_TRUE(WriteText(host, handle, "2").Ok());
  EXPECT_EQ(WriteText(host, handle, "3").Error, HostWriteFault);
  EXPECT_TRUE(WriteText(host, handle, "4").Ok());
  EXPECT_EQ(host.FileContents("C.HLP"), "124");
  // The total takes in the write before the arming and the one that failed.
  EXPECT_EQ(host.Calls(HostOperation::Write), 4);
  EXPECT_EQ(host.Calls(HostOperation::Create), 1);
  EXPECT_EQ(host.Calls(HostOperation::Read), 0);

  // As on Linux, a close that fails closes all the same.
  host.FailCall(HostOperation::Close, 1, HostWriteFault);
  EXPECT_EQ(host.Close(handle).Error, HostWriteFault);
  EXPECT_EQ(host.OpenHandles(), 0);

  host.FailCall(HostOperation::Create, 1, HostAccessDenied);
  EXPECT_EQ(host.Create("C.HLP").Error, HostAccessDenied);
  // A Create that fails must not have emptied the file that was there.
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
  // Half of five bytes, rounded down, is 2: "de" is taken. The position moves by those 2 only, so
  // "ij" follows directly and the file holds "abcdeij".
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

TEST(MemoryHostFaults, ADeadDeviceFailsEveryFileCallUntilRepaired) {
  MemoryHost host;
  host.AddFile("A.TXT", "abc");
  const FileHandle handle = host.Create("B.HLP").Value;
  host.KillDeviceAt(HostOperation::Write, 2);
  EXPECT_TRUE(WriteText(host, handle, "1").Ok());
  EXPECT_EQ(WriteText(host, handle, "2").Error, HostWriteFault);
  // From the fatal write on, every operation fails, with a read or a write fault according to its
  // kind; DeviceFault below gives the same mapping.
  EXPECT_EQ(host.Open("A.TXT").Error, HostReadFault);
  EXPECT_EQ(host.Remove("A.TXT").Error, HostWriteFault);
  EXPECT_EQ(host.LocateOutput("A.TXT").Error, HostReadFault);
  EXPECT_EQ(host.Close(handle).Error, HostWriteFault);
  EXPECT_EQ(host.OpenHandles(), 0);
  EXPECT_EQ(DeviceFault(HostOperation::Read), HostReadFault);
  EXPECT_EQ(DeviceFault(HostOperation::Rename), HostWriteFault);
  host.Repair();
  // The file is still there to remove, since the Remove on the dead device changed nothing.
  EXPECT_TRUE(host.Remove("A.TXT").Ok());
  EXPECT_EQ(host.FileNames(), std::vector<std::string>{"B.HLP"});
  EXPECT_EQ(host.FileContents("B.HLP"), "1");
}

TEST(MemoryHostFaults, AFullDiskTakesPartOfOneWriteAndNothingAfter) {
  MemoryHost host;
  const FileHandle handle = host.Create("D.HLP").Value;
  host.FillDiskAt(HostOperation::WriteAt, 1);
  // Only WriteAt calls count towards the full disk, so this plain write is still taken whole.
  EXPECT_EQ(WriteText(host, handle, "abcd").Value, 4);
  EXPECT_EQ(host.WriteAt(handle, 4, "efgh", 4).Value, 2);
  // Once the disk is full both kinds of write take 0 bytes, even the one at position 0 that would
  // only overwrite bytes already there.
  EXPECT_EQ(WriteText(host, handle, "ijkl").Value, 0);
  EXPECT_EQ(host.WriteAt(handle, 0, "ABCD", 4).Value, 0);
  EXPECT_EQ(host.FileContents("D.HLP"), "abcdef");
  EXPECT_TRUE(host.Rename("D.HLP", "E.HLP").Ok()) << "only writes fail";
  host.Repair();
  // The handle stays usable although its file was renamed while open.
  EXPECT_EQ(WriteText(host, handle, "ij").Value, 2);
  EXPECT_TRUE(host.Close(handle).Ok());
}

// Counts what it is told, as a test of the program's heap would step out
// of it.
class CountingGuard : public MemoryHost::CallGuard {
 public:
  void Enter() override {
    ++Entered;
    ++Inside;
  }
  void Leave() override { --Inside; }

  // Entered only grows, while Inside is the current depth and returns to 0 when each Enter has had
  // its Leave.
  int Entered = 0;
  int Inside = 0;
};

TEST(MemoryHostGuard, SurroundsEveryCallEvenOneThatEndsTheRun) {
  MemoryHost host;
  CountingGuard guard;
  host.GuardCalls(guard);
  host.AddFile("A.TXT", "abc");
  EXPECT_TRUE(host.GetAttributes("a.txt"));
  const FileHandle handle = host.Open("A.TXT").Value;
  EXPECT_TRUE(host.Close(handle).Ok());
  host.WriteOutput("text");
  host.InterruptAtConsoleCall(1);
  testing_support::ExpectRunEnds(InterruptExitCode, testing_support::EndReport::Given,
                                 [&] { host.ReadInputLine(); });
  // GetAttributes, Open, Close, WriteOutput and ReadInputLine make five; AddFile is set-up and is
  // not guarded. Inside at 0 shows that Leave ran for the read that ended the run too.
  EXPECT_EQ(guard.Entered, 5);
  EXPECT_EQ(guard.Inside, 0);
}

TEST(MemoryHostSetUp, APipeGivesItsBytesInPiecesAndADeviceItsOwnForEver) {
  MemoryHost host;
  host.AddPipe("fifo", "abcdefg", 3);
  host.AddDevice("/dev/zero", "xy");
  char bytes[8] = {};
  const FileHandle pipe = host.Open("fifo").Value;
  // Each read asks for 8 bytes but gets at most the piece size of 3, so the 7 bytes come as 3, 3
  // and 1; the empty read after them is the end of the pipe.
  for (std::string_view piece : {"abc", "def", "g", ""}) {
    const HostResult read = host.Read(pipe, bytes, 8);
    EXPECT_EQ(std::string_view(bytes, static_cast<std::size_t>(read.Value)), piece);
  }
  const FileHandle device = host.Open("/dev/zero").Value;
  EXPECT_EQ(host.Seek(device, 3).Value, 3);
  EXPECT_EQ(host.Read(device, bytes, 5).Value, 5);
  // The device repeats "xy" by position: 3 is odd and so gives 'y', and positions 3 to 7 read
  // "yxyxy".
  EXPECT_EQ(std::string_view(bytes, 5), "yxyxy");
  EXPECT_EQ(host.ReadAt(device, 0, bytes, 2).Value, 2);
  EXPECT_EQ(std::string_view(bytes, 2), "xy");
  EXPECT_FALSE(host.HasFile("fifo"));
  EXPECT_FALSE(host.HasFile("/dev/zero"));
}

TEST(MemoryHostFaults, InterruptEndsTheRunAtTheNthCallOfAnOperation) {
  MemoryHost host;
  host.AddFile("A.TXT", "abc");
  const FileHandle handle = host.Open("A.TXT").Value;
  char byte = 0;
  EXPECT_EQ(host.Read(handle, &byte, 1).Value, 1);
  host.InterruptAtCall(HostOperation::Read, 2);
  EXPECT_EQ(host.Read(handle, &byte, 1).Value, 1);
  testing_support::ExpectRunEnds(InterruptExitCode, testing_support::EndReport::Given,
                                 [&] { host.Read(handle, &byte, 1); });
  // The interrupted read took no byte: "a" and "b" were read before it, so "c" is still left for
  // this one. Had it moved the position, this would return 0.
  EXPECT_EQ(host.Read(handle, &byte, 1).Value, 1) << "once";
  EXPECT_EQ(host.Calls(HostOperation::Read), 4);
  EXPECT_TRUE(host.Close(handle).Ok());
}

TEST(MemoryHostConsole, CapturesOutputAndQueuedInput) {
  MemoryHost host;
  host.WriteOutput("Cr\x82");
  host.WriteOutput("\r\n");
  EXPECT_EQ(host.Output(), "Cr\x82\r\n");
  host.QueueInputLine("first");
  host.QueueInputLine("");
  EXPECT_EQ(host.ReadInputLine(), "first");
  // An empty line is a line; only a queue with nothing left gives nullopt.
  EXPECT_EQ(host.ReadInputLine(), "");
  EXPECT_EQ(host.ReadInputLine(), std::nullopt);
}

TEST(MemoryHostConsole, InterruptEndsTheRunAtTheNthConsoleCall) {
  MemoryHost host;
  host.WriteOutput("before ");
  host.QueueInputLine("line");
  // Counted from here, "one " is the first console call and the read the second; "before " does
  // not count.
  host.InterruptAtConsoleCall(2);
  host.WriteOutput("one ");
  testing_support::ExpectRunEnds(InterruptExitCode, testing_support::EndReport::Given,
                                 [&] { host.ReadInputLine(); });
  EXPECT_EQ(host.Output(), "before one ");
  // The interrupted read left its line in the queue.
  EXPECT_EQ(host.ReadInputLine(), "line");
}

// Changes come on the host's clock, with what they do to the file; when
// none is left, the wait for ever is where the user ends the run.
TEST(MemoryHostWatch, PlayedChangesComeInTurnOnTheClock) {
  MemoryHost host;
  host.AddFile("doc/a.txt", "old");
  EXPECT_EQ(host.NextFileChange(0), FileChange::Lost) << "nothing watched";
  ASSERT_TRUE(host.WatchFile("DOC/A.TXT").Ok());
  host.PlayFileChange({2000, FileChange::Written, "doc/a.txt", "new"});
  host.PlayFileChange({9000, FileChange::Touched, "doc/a.txt", std::nullopt});
  // The timeout is in milliseconds and the clock in microseconds: waiting 1 moves the clock to
  // 1000, short of the change due at 2000.
  EXPECT_EQ(host.NextFileChange(1), std::nullopt);
  EXPECT_EQ(host.Clock(), 1000);
  EXPECT_EQ(host.NextFileChange(Host::NoTimeout), FileChange::Written);
  EXPECT_EQ(host.Clock(), 2000);
  EXPECT_EQ(host.FileContents("doc/a.txt"), "new");
  // From 2000, 7 milliseconds reach exactly 9000, and a change due at the very end of the wait
  // still comes. Its nullopt in place of a text removes the file.
  EXPECT_EQ(host.NextFileChange(7), FileChange::Touched);
  EXPECT_FALSE(host.HasFile("doc/a.txt"));
  host.AdvanceClockOnEachCall(5);
  host.Open("doc/a.txt");
  // The call moves the clock by 5 even though the file it names is gone.
  EXPECT_EQ(host.Clock(), 9005);
  EXPECT_EQ(host.LocalTime().Second, 0);
  // A watch without a due change gives nullopt, not the Lost of a host that watches nothing.
  EXPECT_EQ(host.NextFileChange(0), std::nullopt);
  testing_support::ExpectRunEnds(InterruptExitCode, testing_support::EndReport::Given,
                                 [&] { host.NextFileChange(Host::NoTimeout); });
}

}  // namespace
}  // namespace glosa
