/*
 * These tests run a BufferedFileStream against a MemoryHost, an in-memory system that counts calls
 * by operation and can be told to fail one or to write it short. A typical test opens a stream,
 * drives it through ReadText, WriteText and Seek, then compares the host's file contents and call
 * counts with the bytes and calls expected. The counts matter as much as the contents, since they
 * show when data waits in the buffer and when it reaches the file. Patches to bytes already
 * written out have a fixture of their own, which keeps a model of the file beside the stream. The
 * last tests use a derived stream that ends the run on an error, to show what a later Close still
 * does.
 */
#include "glosa/streams/buffered_file_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/expect_run_ends.h"
#include "testing/test_heap.h"

namespace glosa {
namespace {

using testing_support::AllocationProbe;
using testing_support::ExpectFatalError;

// What a read delivers, from a destination that holds no zero byte before.
std::string ReadText(Stream& stream, uint16_t count) {
  // A byte that Read leaves alone stays 0xAA, so a comparison with Zeros fails unless the zeros
  // were really written.
  std::string bytes(count, '\xAA');
  stream.Read(bytes.data(), count);
  return bytes;
}

void WriteText(Stream& stream, std::string_view text) {
  // The length is narrowed to 16 bits, so text over 65535 bytes would wrap; the longest passed
  // here is 1000. A zero byte inside the text counts like any other.
  stream.Write(text.data(), static_cast<uint16_t>(text.size()));
}

std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

class BufferedFileStreamTest : public testing::Test {
 protected:
  // The framework builds a new fixture for each test, so call counts and planned failures start
  // afresh. Derived fixtures can hand Host to their own members, because a base member is built
  // before those and destroyed after them.
  MemoryHost Host;
};

TEST_F(BufferedFileStreamTest, OpenFailuresReachErrorAndLeaveTheStreamInert) {
  struct Case {
    const char* What;
    const char* Name;
    uint16_t Mode;
    uint16_t BufferSize;
    HostOperation Call;
    // 0 plans no failure; the case then relies on what the host or the stream refuses by itself,
    // and Call goes unused.
    int Fault;
    int16_t Detail;
  };
  const Case cases[] = {
      {"missing file", "NONE.TXT", ReadMode, 1024, HostOperation::Open, 0, HostFileNotFound},
      {"open refused", "X.TXT", ReadMode, 1024, HostOperation::Open, HostAccessDenied,
       HostAccessDenied},
      {"create refused", "X.TXT", CreateMode, 1024, HostOperation::Create, HostPathNotFound,
       HostPathNotFound},
      {"no buffer to read", "X.TXT", ReadMode, 0, HostOperation::Open, 0, 0},
      {"no buffer to create", "X.TXT", CreateMode, 0, HostOperation::Create, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    // A host for each case keeps the files, counts and planned failures of one row out of the
    // next.
    MemoryHost host;
    host.AddFile("X.TXT", "kept");
    if (c.Fault != 0) host.FailCall(c.Call, 1, c.Fault);
    BufferedFileStream stream(host, c.Name, c.Mode, c.BufferSize);
    EXPECT_EQ(stream.Status, StatusOpenFailed);
    EXPECT_EQ(stream.ErrorDetail, c.Detail);
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(ReadText(stream, 3), Zeros(3));
    EXPECT_EQ(stream.GetPosition(), -1);
    EXPECT_EQ(host.OpenHandles(), 0);
    // In the create case without a buffer this demands that the size is refused before the host is
    // asked to create, since creating would empty the file.
    EXPECT_EQ(host.FileContents("X.TXT"), "kept");
  }
}

TEST_F(BufferedFileStreamTest, TheNameReachesTheSystemWhole) {
  // 304 characters, more than the 255 a short string can hold, so a name cut to that length on its
  // way to the host would show.
  const std::string name = std::string(300, 'N') + ".HLP";
  BufferedFileStream stream(Host, name, CreateMode, 16);
  stream.Close();
  EXPECT_EQ(Host.FileNames(), std::vector<std::string>{name});
}

TEST_F(BufferedFileStreamTest, CreateEmptiesAnExistingFile) {
  Host.AddFile("X.HLP", "old contents");
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
  WriteText(stream, "new");
  stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "new");
}

TEST_F(BufferedFileStreamTest, ReadsByteByByteAcrossRefillsUpToTheEnd) {
  Host.AddFile("S.TXT", "0123456789");
  BufferedFileStream stream(Host, "S.TXT", ReadMode, 4);
  std::array<char, 10> bytes{};
  // The first read stays outside the probe, so that anything the stream allocates on first use is
  // not counted against the reads that follow.
  stream.Read(&bytes[0], 1);
  int allocations = 0;
  {
    AllocationProbe probe;
    for (std::size_t i = 1; i < bytes.size(); ++i) stream.Read(&bytes[i], 1);
    allocations = probe.Count();
  }
  EXPECT_EQ(std::string(bytes.data(), bytes.size()), "0123456789");
  EXPECT_EQ(allocations, 0);
  // Ten bytes through a buffer of four take fills of 4, 4 and 2.
  EXPECT_EQ(Host.Calls(HostOperation::Read), 3);
  EXPECT_EQ(stream.Status, StatusOk);

  EXPECT_EQ(ReadText(stream, 1), Zeros(1));
  EXPECT_EQ(stream.Status, StatusEndReached);
  EXPECT_EQ(stream.ErrorDetail, 0);
  // The end is remembered: the read before needed a fourth host call to find it, this one is
  // answered with zeros and no fifth.
  EXPECT_EQ(ReadText(stream, 2), Zeros(2));
  EXPECT_EQ(Host.Calls(HostOperation::Read), 4);
}

TEST_F(BufferedFileStreamTest, AFailingReadZeroFillsTheWholeDestination) {
  struct Case {
    const char* What;
    int Fault;
    int16_t Status;
    int16_t Detail;
  };
  const Case cases[] = {
      {"end of file", 0, StatusEndReached, 0},
      {"read failure", HostReadFault, StatusIoFailed, HostReadFault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MemoryHost host;
    host.AddFile("S.TXT", "012345");
    BufferedFileStream stream(host, "S.TXT", ReadMode, 4);
    // Leaves "3" in the buffer and "45" on the file. The next read wants five bytes and could get
    // three at most, yet it must deliver five zeros rather than "345" and two zeros.
    EXPECT_EQ(ReadText(stream, 3), "012");
    // The count runs from the moment of planning: one read has been made already, and this fails
    // the next one.
    if (c.Fault != 0) host.FailCall(HostOperation::Read, 1, c.Fault);
    EXPECT_EQ(ReadText(stream, 5), Zeros(5));
    EXPECT_EQ(stream.Status, c.Status);
    EXPECT_EQ(stream.ErrorDetail, c.Detail);
  }
}

TEST_F(BufferedFileStreamTest, AFailedStreamIsInertAndKeepsItsFirstFailure) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
  WriteText(stream, "AB");
  // With "AB" on the file and nothing pending, the size query is the one thing that can fail, and
  // any later write call would be a fault of the inert stream.
  stream.Flush();
  Host.FailCall(HostOperation::Size, 1, HostAccessDenied);
  stream.GetSize();
  ASSERT_EQ(stream.Status, StatusIoFailed);
  EXPECT_EQ(stream.ErrorDetail, HostAccessDenied);

  // Close is left out on purpose: a failed stream must still give its handle back, as the check
  // for open handles at the end demands.
  const HostOperation fileCalls[] = {
      HostOperation::Read,     HostOperation::Write,  HostOperation::Seek,   HostOperation::Size,
      HostOperation::Truncate, HostOperation::ReadAt, HostOperation::WriteAt};
  std::vector<int> callsBefore;
  for (HostOperation op : fileCalls) callsBefore.push_back(Host.Calls(op));
  WriteText(stream, "CD");
  stream.Flush();
  stream.Seek(1);
  stream.Truncate();
  EXPECT_EQ(ReadText(stream, 2), Zeros(2));
  EXPECT_EQ(stream.Peek(), "");
  EXPECT_EQ(stream.GetPosition(), -1);
  EXPECT_EQ(stream.GetSize(), -1);
  stream.Close();
  for (std::size_t i = 0; i < callsBefore.size(); ++i) {
    EXPECT_EQ(Host.Calls(fileCalls[i]), callsBefore[i]) << "call " << i;
  }
  EXPECT_EQ(stream.Status, StatusIoFailed);
  EXPECT_EQ(stream.ErrorDetail, HostAccessDenied);
  EXPECT_EQ(Host.FileContents("X.HLP"), "AB");
  EXPECT_EQ(Host.OpenHandles(), 0);
}

TEST_F(BufferedFileStreamTest, AFullBufferIsWrittenOutAndItsFailuresReported) {
  struct Case {
    const char* What;
    bool ShortWrite;
    int Fault;
    int16_t Status;
    int16_t Detail;
    std::string Contents;
  };
  const Case cases[] = {
      {"written", false, 0, StatusOk, 0, "ABCD"},
      {"disk full", true, 0, StatusDiskFull, 0, "AB"},
      {"write failure", false, HostWriteFault, StatusIoFailed, HostWriteFault, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MemoryHost host;
    BufferedFileStream stream(host, "X.HLP", CreateMode, 4);
    // A short write takes half of what it is given, here "AB" of "ABCD".
    if (c.ShortWrite) host.ShortWriteAt(1);
    if (c.Fault != 0) host.FailCall(HostOperation::Write, 1, c.Fault);
    // Exactly fills the buffer of four, which is enough to send it out without a Flush.
    WriteText(stream, "ABCD");
    EXPECT_EQ(stream.Status, c.Status);
    EXPECT_EQ(stream.ErrorDetail, c.Detail);
    EXPECT_EQ(host.FileContents("X.HLP"), c.Contents);
    stream.Close();
    // One write in each case, for two reasons: after success nothing is left to write, and after a
    // failure Close does not try the pending bytes again.
    EXPECT_EQ(host.Calls(HostOperation::Write), 1);
    EXPECT_EQ(host.FileContents("X.HLP"), c.Contents);
  }
}

TEST_F(BufferedFileStreamTest, OperationsThatNeedTheFileWriteOutPendingDataFirst) {
  struct Case {
    const char* What;
    std::function<void(BufferedFileStream&)> Operation;
  };
  const Case cases[] = {
      {"Flush", [](BufferedFileStream& stream) { stream.Flush(); }},
      {"Peek", [](BufferedFileStream& stream) { EXPECT_EQ(stream.Peek(), ""); }},
      {"GetSize", [](BufferedFileStream& stream) { EXPECT_EQ(stream.GetSize(), 3); }},
      {"Truncate", [](BufferedFileStream& stream) { stream.Truncate(); }},
      {"Close", [](BufferedFileStream& stream) { stream.Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MemoryHost host;
    BufferedFileStream stream(host, "X.HLP", CreateMode, 1024);
    WriteText(stream, "XYZ");
    // Three bytes in a buffer of 1024 cause no write by themselves, so the contents found later
    // are the work of the operation under test.
    EXPECT_EQ(host.Calls(HostOperation::Write), 0);
    c.Operation(stream);
    EXPECT_EQ(host.FileContents("X.HLP"), "XYZ");
    EXPECT_EQ(stream.Status, StatusOk);
  }
}

TEST_F(BufferedFileStreamTest, FailingFileCallsAreReportedWithTheSystemError) {
  struct Case {
    const char* What;
    HostOperation Call;
    int Fault;
    std::function<void(BufferedFileStream&)> Operation;
  };
  const Case cases[] = {
      {"seek", HostOperation::Seek, HostAccessDenied,
       [](BufferedFileStream& stream) {
         stream.Seek(0);
         // Seek alone only moves the logical position; the host's seek, and with it the planned
         // failure, comes when a read needs the file.
         ReadText(stream, 1);
       }},
      {"size", HostOperation::Size, HostInvalidHandle,
       [](BufferedFileStream& stream) { EXPECT_EQ(stream.GetSize(), -1); }},
      {"truncate", HostOperation::Truncate, HostWriteFault,
       [](BufferedFileStream& stream) { stream.Truncate(); }},
      {"close", HostOperation::Close, HostReadFault,
       [](BufferedFileStream& stream) { stream.Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MemoryHost host;
    BufferedFileStream stream(host, "X.HLP", CreateMode, 1024);
    WriteText(stream, "AB");
    stream.Flush();
    host.FailCall(c.Call, 1, c.Fault);
    c.Operation(stream);
    EXPECT_EQ(stream.Status, StatusIoFailed);
    EXPECT_EQ(stream.ErrorDetail, c.Fault);
    // In the "close" case this is a second Close. A handle whose closing failed counts as closed,
    // so the call must change nothing.
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(host.FileContents("X.HLP"), "AB");
  }
}

TEST_F(BufferedFileStreamTest, CloseFailureAfterTheEndOfTheFileIsStillReported) {
  Host.AddFile("S.TXT", "a");
  BufferedFileStream in(Host, "S.TXT", ReadMode, 1024);
  ReadText(in, 2);
  ASSERT_EQ(in.Status, StatusEndReached);
  Host.FailCall(HostOperation::Close, 1, HostInvalidHandle);
  in.Close();
  // Reaching the end does not block later reports as a real failure does: the status moves on from
  // StatusEndReached, whereas a stream in StatusIoFailed keeps its first failure.
  EXPECT_EQ(in.Status, StatusIoFailed);
  EXPECT_EQ(in.ErrorDetail, HostInvalidHandle);
}

TEST_F(BufferedFileStreamTest, ThePositionCountsBufferedBytes) {
  BufferedFileStream out(Host, "X.HLP", CreateMode, 1024);
  WriteText(out, "ABC");
  EXPECT_EQ(out.GetPosition(), 3);
  EXPECT_EQ(Host.Calls(HostOperation::Write), 0);
  out.Close();

  Host.AddFile("S.TXT", "0123456789");
  BufferedFileStream in(Host, "S.TXT", ReadMode, 4);
  EXPECT_EQ(ReadText(in, 2), "01");
  // The fill has taken the host's file pointer to 4, but the position counts what the caller has
  // consumed.
  EXPECT_EQ(in.GetPosition(), 2);
  EXPECT_EQ(in.GetSize(), 10);
  // "23" comes from the buffer and "4" from the next fill, so the size query in between must not
  // disturb either.
  EXPECT_EQ(ReadText(in, 3), "234");
  EXPECT_EQ(in.GetPosition(), 5);
  in.Seek(8);
  EXPECT_EQ(ReadText(in, 2), "89");
}

// A placeholder is written, overwritten after a seek back, and the write
// goes on at the end: whether the placeholder was still buffered or already
// written out, the file ends up with the patched bytes only.
TEST_F(BufferedFileStreamTest, APatchAfterASeekBackOverwritesInPlace) {
  // The placeholder lies at positions 2 and 3. A buffer of 3 splits it between two write-outs,
  // smaller ones have sent it out before the seek back, and 1024 still holds it.
  for (uint16_t bufferSize : std::to_array<uint16_t>({1, 2, 3, 4, 5, 7, 1024})) {
    SCOPED_TRACE(bufferSize);
    BufferedFileStream stream(Host, "X.HLP", CreateMode, bufferSize);
    WriteText(stream, "AB");
    const int32_t placeholder = stream.GetPosition();
    WriteText(stream, "\xFF\xFF");
    WriteText(stream, "CDEFG");
    const int32_t end = stream.GetPosition();
    stream.Seek(placeholder);
    // The length is given because the second byte is zero, where a plain literal would end.
    WriteText(stream, std::string("\x0A\x00", 2));
    stream.Seek(end);
    WriteText(stream, "H");
    stream.Close();
    // The literal is split because a hex escape takes in as many hex digits as follow, and C to F
    // are such digits. The length of 10 is 2 + 2 + 6 and keeps the zero byte.
    EXPECT_EQ(Host.FileContents("X.HLP"), std::string("AB\x0A\x00"
                                                      "CDEFGH",
                                                      10));
  }
}

TEST_F(BufferedFileStreamTest, ASeekOnlyMovesThePosition) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
  WriteText(stream, "ABCDEF");
  stream.Seek(2);
  EXPECT_EQ(stream.GetPosition(), 2);
  WriteText(stream, "xy");
  stream.Seek(6);
  WriteText(stream, "G");
  // Both seeks stay within the seven buffered bytes, so the overwriting happens in memory and one
  // write at Close suffices.
  EXPECT_EQ(Host.Calls(HostOperation::Write), 0);
  stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "ABxyEFG");
  EXPECT_EQ(Host.Calls(HostOperation::Write), 1);
  EXPECT_EQ(Host.Calls(HostOperation::Seek), 0);

  // Reading on from where the file pointer stands needs no seek, and a
  // short file read to its end is still all in the buffer.
  BufferedFileStream in(Host, "X.HLP", ReadMode, 1024);
  EXPECT_EQ(ReadText(in, 3), "ABx");
  in.Seek(3);
  EXPECT_EQ(in.Peek(), "yEFG");
  in.Skip(4);
  EXPECT_EQ(in.Peek(), "");
  in.Seek(0);
  EXPECT_EQ(ReadText(in, 7), "ABxyEFG");
  EXPECT_EQ(Host.Calls(HostOperation::Seek), 0);
  // One read brings the seven bytes and one finds the end. The return to 0 is served from the
  // buffer and adds none.
  EXPECT_EQ(Host.Calls(HostOperation::Read), 2);
  in.Close();
}

// A file of 60 bytes written through a 16-byte buffer: bytes 48 to 59 are
// still buffered, the rest is on the file.
class BackPatchTest : public BufferedFileStreamTest {
 protected:
  BackPatchTest() : Stream(Host, "X.HLP", CreateMode, 16) {
    // The codes run on past 'z' until there are 60. No two of these bytes are equal, so a byte
    // that lands in the wrong place shows in the comparison.
    for (char c = 'A'; Expected.size() < 60; c = c == 'Z' ? 'a' : static_cast<char>(c + 1)) {
      Expected += c;
    }
    WriteText(Stream, Expected);
  }

  // Makes the same change to the stream and to Expected, so that Expected stays the model of the
  // finished file. The stream is left just after the patch; a test that wants to append must seek
  // to the end first.
  void Patch(int32_t position, std::string_view bytes) {
    Stream.Seek(position);
    WriteText(Stream, bytes);
    Expected.replace(static_cast<std::size_t>(position), bytes.size(), bytes);
  }

  std::string Expected;
  BufferedFileStream Stream;
};

TEST_F(BackPatchTest, PatchesOnTheFileGoOutTogetherInOrderOfPosition) {
  // Position 50 is still in the buffer and is changed there; the five patches below it lie on the
  // file and are kept back.
  Patch(50, "12");
  Patch(40, "ab");
  Patch(10, "cd");
  Patch(14, "ef");
  Patch(12, "gh");
  Patch(2, "ij");
  // These are the three full buffers of the constructor, 48 bytes; none of the six patches has
  // cost a call yet.
  EXPECT_EQ(Host.Calls(HostOperation::Write), 3);
  EXPECT_EQ(Host.Calls(HostOperation::WriteAt), 0);
  Stream.Seek(60);
  WriteText(Stream, "end");
  Expected += "end";
  Stream.Flush();
  EXPECT_EQ(Host.FileContents("X.HLP"), Expected);
  // 2 to 15 as one span read and written back, 40 alone.
  EXPECT_EQ(Host.Calls(HostOperation::Write), 4);
  // The patches from 2 to 15 leave bytes 4 to 9 untouched, which must be read before the span can
  // be written back. The lone patch at 40 has no gap and needs no read.
  EXPECT_EQ(Host.Calls(HostOperation::ReadAt), 1);
  EXPECT_EQ(Host.Calls(HostOperation::WriteAt), 2);
  EXPECT_EQ(Host.Calls(HostOperation::Seek), 0);
  // Reading back sees every patch.
  Patch(20, "kl");
  // The six bytes take in the patch at 20 and two unpatched bytes on either side, so a pending
  // patch has to be merged before the file is read.
  Stream.Seek(18);
  EXPECT_EQ(ReadText(Stream, 6), Expected.substr(18, 6));
  Stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), Expected);
}

TEST_F(BackPatchTest, OverlappingPatchesEndWithTheLaterBytes) {
  // Arrival order decides here. Bytes 2 to 7 must become "1234XY"; applied by position, "abcd" at
  // 4 would wipe out "34". Likewise "yyy" at 29 must cover "zz" at 30, where position order would
  // leave "yzz". DeferredPatches::MakeRun therefore sorts an overlapping run by Sequence.
  Patch(4, "abcd");
  Patch(6, "XY");
  Patch(2, "1234");
  Patch(30, "zz");
  Patch(29, "yyy");
  Stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), Expected);
}

TEST_F(BackPatchTest, FailuresOfThePatchesAreReported) {
  struct Case {
    const char* What;
    HostOperation Call;
    bool ShortWrite;
    int16_t Status;
    int16_t Detail;
  };
  const Case cases[] = {
      {"read", HostOperation::ReadAt, false, StatusIoFailed, HostReadFault},
      {"write", HostOperation::WriteAt, false, StatusIoFailed, HostWriteFault},
      {"disk full", HostOperation::WriteAt, true, StatusDiskFull, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    MemoryHost host;
    BufferedFileStream stream(host, "X.HLP", CreateMode, 16);
    WriteText(stream, std::string(40, '.'));
    // Three patches with gaps between them form a span that has to be read first; a single patch
    // would not reach ReadAt.
    for (int32_t position : {0, 4, 8}) {
      stream.Seek(position);
      WriteText(stream, "ab");
    }
    if (c.ShortWrite) {
      host.ShortWriteAt(c.Call, 1);
    } else {
      host.FailCall(c.Call, 1, c.Call == HostOperation::ReadAt ? HostReadFault : HostWriteFault);
    }
    stream.Flush();
    EXPECT_EQ(stream.Status, c.Status);
    EXPECT_EQ(stream.ErrorDetail, c.Detail);
    stream.Close();
    // Checked after Close, so it also shows that the failed patches are not tried again. The short
    // write got the first bytes of the span onto the file, the other two failures none.
    EXPECT_EQ(host.FileContents("X.HLP").substr(0, 2), c.ShortWrite ? "ab" : "..");
  }
}

TEST_F(BufferedFileStreamTest, PatchesGoOutWhenTheyReachTheirNumber) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
  const std::string block(1000, '.');
  std::string expected;
  for (int i = 0; i < 200; ++i) {
    WriteText(stream, block);
    expected += block;
  }
  // Empties the buffer, so that the patches below concern bytes on the file.
  stream.Flush();
  int patches = 0;
  for (int32_t position = 0; Host.Calls(HostOperation::WriteAt) == 0; position += 3) {
    // Ends the loop if the patches never go out by themselves, and keeps them inside the 200000
    // bytes written. A step of 3 for two bytes leaves a gap of one, so no two patches overlap.
    ASSERT_LT(position, 199000);
    stream.Seek(position);
    WriteText(stream, "ab");
    expected.replace(static_cast<std::size_t>(position), 2, "ab");
    ++patches;
  }
  EXPECT_GT(patches, 30000);
  stream.Close();
  // Comparing inside EXPECT_TRUE keeps a failure from printing both 200000-byte strings.
  EXPECT_TRUE(Host.FileContents("X.HLP") == expected) << "the patched file differs";
}

// Positions are 32-bit: a file ends at MaxStreamSize bytes at the latest.
TEST_F(BufferedFileStreamTest, NoReadOrWriteGoesPastTheLargestPosition) {
  Host.AddDevice("/dev/zero", "z");
  Host.AddDevice("/dev/null");
  BufferedFileStream endless(Host, "/dev/zero", ReadMode, 16);
  // Three bytes below the limit, a fill for the 16-byte buffer has to be cut to three although the
  // device could supply more.
  endless.Seek(MaxStreamSize - 3);
  EXPECT_EQ(endless.Peek(), "zzz");
  EXPECT_EQ(ReadText(endless, 3), "zzz");
  EXPECT_EQ(endless.Peek(), "");
  EXPECT_EQ(endless.Status, StatusIoFailed);
  EXPECT_EQ(endless.ErrorDetail, HostFileTooLarge);
  endless.Close();
  // A file may end exactly there.
  BufferedFileStream empty(Host, "/dev/null", ReadMode, 16);
  // The same position as above with a different outcome: what counts is whether more data follows.
  // The endless device has more and fails as too large, while this one has none and is simply at
  // its end.
  empty.Seek(MaxStreamSize);
  EXPECT_EQ(empty.Peek(), "");
  EXPECT_EQ(empty.Status, StatusOk);
  EXPECT_EQ(ReadText(empty, 1), Zeros(1));
  EXPECT_EQ(empty.Status, StatusEndReached);
  empty.Close();

  BufferedFileStream written(Host, "/dev/null", CreateMode, 16);
  // Five bytes fit exactly. The sixth is refused by the write itself, with the buffer far from
  // full, not by a later write-out.
  written.Seek(MaxStreamSize - 5);
  WriteText(written, "abc");
  WriteText(written, "de");
  EXPECT_EQ(written.GetPosition(), MaxStreamSize);
  EXPECT_EQ(written.Status, StatusOk);
  WriteText(written, "f");
  EXPECT_EQ(written.Status, StatusIoFailed);
  EXPECT_EQ(written.ErrorDetail, HostFileTooLarge);
  written.Close();
}

TEST_F(BufferedFileStreamTest, APipeCannotSeekAndAFailureToTellIsReported) {
  Host.AddPipe("fifo", "abc", 1);
  Host.AddFile("A.TXT", "abc");
  BufferedFileStream pipe(Host, "fifo", ReadMode, 16);
  EXPECT_FALSE(pipe.CanSeek());
  EXPECT_EQ(pipe.Status, StatusOk);
  EXPECT_EQ(ReadText(pipe, 3), "abc");
  pipe.Close();
  BufferedFileStream file(Host, "A.TXT", ReadMode, 16);
  EXPECT_TRUE(file.CanSeek());
  Host.FailCall(HostOperation::Seek, 1, HostReadFault);
  // A false answer has two meanings: for the pipe the status stays StatusOk, here it reports the
  // failure. The host is asked again on each of these calls, or the planned failure would not be
  // met.
  EXPECT_FALSE(file.CanSeek());
  EXPECT_EQ(file.Status, StatusIoFailed);
  EXPECT_EQ(file.ErrorDetail, HostReadFault);
  file.Close();
}

TEST_F(BufferedFileStreamTest, ReadsAndWritesMixAtTheLogicalPosition) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 4);
  WriteText(stream, "ABCDEFGH");
  stream.Seek(0);
  EXPECT_EQ(ReadText(stream, 2), "AB");
  // The read filled the buffer with "ABCD" and moved the file pointer to 4; the write must still
  // land at 2, and the next read go on at 4.
  WriteText(stream, "xy");
  EXPECT_EQ(stream.GetPosition(), 4);
  EXPECT_EQ(ReadText(stream, 2), "EF");
  stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "ABxyEFGH");
}

TEST_F(BufferedFileStreamTest, TruncateCutsTheFileAtTheLogicalPosition) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 4);
  WriteText(stream, "ABCDEFGH");
  stream.Seek(0);
  EXPECT_EQ(ReadText(stream, 3), "ABC");
  // The buffer holds "ABCD" but the position is 3. The cut must fall there and the unread "D" be
  // dropped, or "Z" would end up after it.
  stream.Truncate();
  EXPECT_EQ(stream.GetSize(), 3);
  WriteText(stream, "Z");
  stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "ABCZ");
}

TEST_F(BufferedFileStreamTest, CloseIsDoneOnceAndTheDestructorWritesNothing) {
  {
    BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
    WriteText(stream, "AB");
    stream.Close();
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());
    EXPECT_EQ(Host.Calls(HostOperation::Close), 1);
  }
  {
    BufferedFileStream stream(Host, "Y.HLP", CreateMode, 1024);
    // Bytes still buffered when the stream is destroyed are dropped: the handle is closed without
    // a write. Whoever wants the data kept has to call Close.
    WriteText(stream, "lost");
  }
  EXPECT_EQ(Host.Calls(HostOperation::Close), 2);
  EXPECT_EQ(Host.OpenHandles(), 0);
  EXPECT_EQ(Host.FileContents("X.HLP"), "AB");
  EXPECT_EQ(Host.FileContents("Y.HLP"), "");
}

TEST_F(BufferedFileStreamTest, AClosedStreamFailsAsAClosedHandle) {
  BufferedFileStream stream(Host, "X.HLP", CreateMode, 1024);
  stream.Close();
  // The stream was closed without an error, so this write is what brings the failure, and it must
  // not reach the file.
  WriteText(stream, "AB");
  EXPECT_EQ(stream.Status, StatusIoFailed);
  EXPECT_EQ(stream.ErrorDetail, HostInvalidHandle);
  EXPECT_EQ(ReadText(stream, 2), Zeros(2));
  EXPECT_EQ(Host.FileContents("X.HLP"), "");
}

// Ends the run at every failure, as the compiler's own streams do, and opens
// its file only once it is built.
class EndingStream : public BufferedFileStream {
 public:
  EndingStream(Host& host, std::string_view name, uint16_t mode, std::vector<int16_t>& codes)
      : BufferedFileStream(host), Codes(codes) {
    // Opening from this body rather than through the base constructor lets a failure reach the
    // Error below: while a base constructor runs, virtual calls go to the base class's version.
    Open(name, mode, 4);
  }
  // Does not pass the failure on to the base class's Error. The tests below rely on a later Close
  // still writing the pending bytes, which a plain stream refuses after a failure.
  void Error(int16_t code, int16_t) override {
    Codes.push_back(code);
    Halt(1);
  }
  using BufferedFileStream::CloseHandle;

 private:
  std::vector<int16_t>& Codes;
};

TEST_F(BufferedFileStreamTest, AnOpenFailureReachesTheDerivedError) {
  std::vector<int16_t> codes;
  // The constructor does not finish here, so the codes are collected in a vector outside the
  // stream.
  ExpectFatalError([&] { EndingStream stream(Host, "NONE.TXT", ReadMode, codes); });
  EXPECT_EQ(codes, std::vector<int16_t>{StatusOpenFailed});
  EXPECT_EQ(Host.OpenHandles(), 0);
}

// The first write-out met a full disk and ended the run: "AB" reached the
// file, "CD" is still pending.
class AfterDiskFullTest : public BufferedFileStreamTest {
 protected:
  AfterDiskFullTest() : Stream(Host, "X.HLP", CreateMode, Codes) {
    Host.ShortWriteAt(1);
    ExpectFatalError([this] { WriteText(Stream, "ABCD"); });
  }

  // Declared before Stream, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  std::vector<int16_t> Codes;
  EndingStream Stream;
};

TEST_F(AfterDiskFullTest, CloseWritesTheRestOnce) {
  EXPECT_EQ(Codes, std::vector<int16_t>{StatusDiskFull});
  EXPECT_EQ(Host.FileContents("X.HLP"), "AB");
  // Only "CD" may go out now; starting the buffer over would give "ABABCD".
  Stream.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), "ABCD");
  EXPECT_EQ(Host.OpenHandles(), 0);
}

TEST_F(AfterDiskFullTest, CloseHandleClosesWithoutWritingAfterAFailedClose) {
  // Of the pending "CD" only "C" gets through. Close ends the run at that failure, before it has
  // closed the handle.
  Host.ShortWriteAt(1);
  ExpectFatalError([this] { Stream.Close(); });
  EXPECT_EQ(Codes, (std::vector<int16_t>{StatusDiskFull, StatusDiskFull}));
  EXPECT_TRUE(Stream.IsOpen());
  // Gives the handle back without a third write, so "D" is lost.
  Stream.CloseHandle();
  EXPECT_FALSE(Stream.IsOpen());
  EXPECT_EQ(Host.Calls(HostOperation::Write), 2);
  EXPECT_EQ(Host.FileContents("X.HLP"), "ABC");
  EXPECT_EQ(Host.OpenHandles(), 0);
}

}  // namespace
}  // namespace glosa
