// What every host must do, run on each: the real one in a fresh folder, and
// the one in memory that the failure sweeps trust to stand for it. The same
// calls give the same results and the same errors, and names are found the
// same way.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

#include "glosa/host/memory_host.h"
#include "glosa/host/real_host.h"
#include "testing/positioned_calls.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

// The host in memory, with names as they are.
class MemoryPlace {
 public:
  // Both places offer the same members under the same names, because each typed test is compiled
  // once against either; a member that a test uses must exist in both.
  Host& FileHost() { return Memory; }
  // Names in memory need no folder in front, so the name goes through unchanged; the tests still
  // call At so that the same text works for the real host.
  std::string At(std::string_view name) const { return std::string(name); }
  void MakeFile(std::string_view name, std::string_view contents) {
    Memory.AddFile(name, contents);
  }
  void MakeDirectory(std::string_view name) { Memory.AddDirectory(name); }
  std::string Contents(std::string_view name) const { return Memory.FileContents(name); }
  std::vector<std::string> Files() const { return Memory.FileNames(); }
  std::string Device() {
    Memory.AddDevice("/dev/null");
    return "/dev/null";
  }
  std::string Zeros() {
    Memory.AddDevice("/dev/zero", std::string(1, '\0'));
    return "/dev/zero";
  }
  // Its writer writes contents in one go and is gone.
  void MakePipe(std::string_view name, std::string_view contents) {
    Memory.AddPipe(name, contents, 3);
  }
  void HoldInOtherRun(std::string_view name) {
    // The file has to be there before it can be marked as held; its contents play no part, so it
    // is empty.
    Memory.AddFile(name, "");
    Memory.HoldInOtherRun(name);
  }

 private:
  MemoryHost Memory;
};

// The real host in a folder of its own.
class RealPlace {
 public:
  Host& FileHost() { return Real; }
  // Puts the test's own folder in front of a relative name. Absolute device paths must not go
  // through here, which is why the tests pass Device() and Zeros() on as they are.
  std::string At(std::string_view name) const { return Directory.At(std::string(name)); }
  void MakeFile(std::string_view name, std::string_view contents) {
    // Lets a test make "Docs/demo.txt" without making Docs first. For a plain name the parent is
    // the test folder itself, and create_directories leaves an existing folder alone.
    std::filesystem::create_directories(std::filesystem::path(At(name)).parent_path());
    Directory.Write(std::string(name), std::string(contents));
  }
  void MakeDirectory(std::string_view name) { std::filesystem::create_directories(At(name)); }
  std::string Contents(std::string_view name) const { return Directory.Read(std::string(name)); }
  // Every regular file below the folder, by its path from there.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Directory.Path())) {
      if (entry.is_regular_file()) {
        names.push_back(entry.path().lexically_relative(Directory.Path()).string());
      }
    }
    // The iterator gives entries in no fixed order, while the tests compare with a fixed list, so
    // the names are put in byte order: "B" comes before "b", and ".U.tmp" before "T".
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Device() { return "/dev/null"; }
  std::string Zeros() { return "/dev/zero"; }
  void MakePipe(std::string_view name, std::string_view contents) {
    const std::string path = At(name);
    // An ASSERT leaves only the function it stands in, here before a writer is started; the test
    // that called goes on.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    // The writer waits for the reader to open the FIFO.
    Writers.emplace_back([path, text = std::string(contents)] {
      // Opening a FIFO for writing blocks until a reader opens it, so on the test's own thread
      // this would wait for ever. The lambda holds its own copies of path and text because the
      // caller's views may be gone by the time the thread runs. The close at the end is what lets
      // the reader see the end of input.
      const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return;
      EXPECT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
      close(fd);
    });
  }
  ~RealPlace() {
    // A std::thread destroyed while still joinable ends the process, so each writer is joined
    // first. A test that makes a pipe must therefore also open it for reading: a writer still
    // blocked in its open would keep this join waiting.
    for (std::thread& writer : Writers) writer.join();
  }
  void HoldInOtherRun(std::string_view name) {
    // A second RealHost plays the other run. It is kept as a member because a hold lasts until its
    // host ends, even though the handle is closed below. Calling this again replaces that host,
    // and with it goes the earlier hold.
    OtherRun.emplace();
    const HostResult created = OtherRun->CreateTemporary(At(name));
    ASSERT_TRUE(created.Ok());
    ASSERT_TRUE(OtherRun->HoldTemporary(created.Value).Ok());
    ASSERT_TRUE(OtherRun->Close(created.Value).Ok());
  }

 private:
  // Declared first and so destroyed last: the folder object outlives both hosts that work in it.
  testing_support::TemporaryDirectory Directory;
  RealHost Real;
  std::optional<RealHost> OtherRun;
  std::vector<std::thread> Writers;
};

// The fixture is built anew for each test and each host, so no file carries over from one test to
// the next. The tests reach its members through this-> because their base class depends on the
// type parameter, and a plain name would not be looked up there.
template <typename Place>
class HostContract : public testing::Test {
 protected:
  std::string At(std::string_view name) const { return Files.At(name); }

  HostResult WriteText(FileHandle handle, std::string_view text) {
    // The count is 16 bits wide, so text must stay below 65536 bytes. The result is handed back
    // unchecked for the caller to compare the byte count.
    return FileHost.Write(handle, text.data(), static_cast<uint16_t>(text.size()));
  }

  std::string ReadText(FileHandle handle, uint16_t count) {
    // The buffer starts out full of '?' and is cut to the count the host reports. A host that
    // counts bytes it never wrote thus leaves a '?' in the result, a short read gives a shorter
    // string, and the end of the file gives an empty one.
    std::string buffer(count, '?');
    const HostResult result = FileHost.Read(handle, buffer.data(), count);
    EXPECT_TRUE(result.Ok());
    buffer.resize(static_cast<size_t>(result.Value));
    return buffer;
  }

  // Makes a file through the host, with contents, and closes it.
  void CreateWith(std::string_view name, std::string_view contents) {
    const HostResult created = FileHost.Create(At(name));
    // On failure this leaves only CreateWith, so the test continues and its later checks fail too;
    // the name in the message tells which file it was.
    ASSERT_TRUE(created.Ok()) << name;
    EXPECT_EQ(WriteText(created.Value, contents).Value, static_cast<int32_t>(contents.size()));
    EXPECT_TRUE(FileHost.Close(created.Value).Ok());
  }

  // Must stay above FileHost, which is initialised from it: members are built in the order of
  // their declaration.
  Place Files;
  Host& FileHost = Files.FileHost();
};

class HostNames {
 public:
  // GoogleTest calls this with each type and its index. The index is ignored, so that reports name
  // the host instead of a number.
  template <typename Place>
  static std::string GetName(int) {
    return std::is_same_v<Place, RealPlace> ? "RealHost" : "MemoryHost";
  }
};

using Hosts = testing::Types<MemoryPlace, RealPlace>;
// Has to come before the first TYPED_TEST; it makes every test below run once on each type in
// Hosts.
TYPED_TEST_SUITE(HostContract, Hosts, HostNames);

// What one call gave, and the error it should have given.
struct ErrorCase {
  const char* What;
  // Holds the outcome of a call already made. The entries of a braced list are evaluated from top
  // to bottom, so all calls of a table run, in that order, before the loop under it compares the
  // first result.
  HostResult Result;
  int Error;
};

// Each name goes through four calls that must agree on what it finds. For "DOCS\\DEMO.TXT" the
// backslash separates directories, DOCS finds Docs and DEMO.TXT finds demo.txt, giving
// "Docs/demo.txt". "docs/both.TXT" has no exact match, so BOTH.txt wins because 'B' (0x42) sorts
// before 'b' (0x62). In "DOCS/New.txt" the folder takes its spelling from the disk, and the absent
// last part keeps the one given.
TYPED_TEST(HostContract, NamesAreFoundComponentByComponentWithoutRegardToCase) {
  this->Files.MakeFile("Docs/demo.txt", "demo");
  this->Files.MakeFile("Docs/BOTH.txt", "upper");
  this->Files.MakeFile("Docs/both.txt", "lower");
  // Only ASCII letters match across case: "\x82T\x82.TXT" finds this file, since T and TXT fold
  // while the 0x82 bytes are equal. "\x90T\x90.TXT" does not, although 0x90 is the capital of 0x82
  // in code page 850.
  this->Files.MakeFile("\x82t\x82.txt", "accents");
  struct Case {
    const char* Name;
    const char* Path;
    const char* Contents;  // nullptr: no such file
  } cases[] = {
      {"Docs/demo.txt", "Docs/demo.txt", "demo"},
      {"DOCS\\DEMO.TXT", "Docs/demo.txt", "demo"},
      {"docs/Demo.Txt", "Docs/demo.txt", "demo"},
      // Several match: the first in byte order, unless one is spelled exactly.
      {"docs/both.TXT", "Docs/BOTH.txt", "upper"},
      {"docs/both.txt", "Docs/both.txt", "lower"},
      {"DOCS/New.txt", "Docs/New.txt", nullptr},
      // Nothing is matched past a part that leads nowhere.
      {"NONE/docs/DEMO.TXT", "NONE/docs/DEMO.TXT", nullptr},
      {"A:ABSENT\\x.hlp", "A:ABSENT/x.hlp", nullptr},
      // Letters of the code page keep their case.
      {"\x90T\x90.TXT", "\x90T\x90.TXT", nullptr},
      {"\x82T\x82.TXT", "\x82t\x82.txt", "accents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(this->FileHost.LocateOutput(this->At(c.Name)).Path, this->At(c.Path));
    EXPECT_EQ(this->FileHost.FoundName(this->At(c.Name)), this->At(c.Path));
    EXPECT_EQ(this->FileHost.GetAttributes(this->At(c.Name)), c.Contents != nullptr);
    const HostResult opened = this->FileHost.Open(this->At(c.Name));
    if (c.Contents == nullptr) {
      // The exact error is left open here because it differs between the cases: a missing file in
      // Docs is not the same failure as a missing folder. FailuresCarryTheDosNumbers checks the
      // numbers.
      EXPECT_FALSE(opened.Ok());
      continue;
    }
    ASSERT_TRUE(opened.Ok());
    // Ten is more than the longest contents, the seven bytes of "accents", so anything extra in
    // the file would show.
    EXPECT_EQ(this->ReadText(opened.Value, 10), c.Contents);
    EXPECT_TRUE(this->FileHost.Close(opened.Value).Ok());
  }
}

TYPED_TEST(HostContract, CreateReplacesAMatchAndOtherwiseTakesTheSpellingGiven) {
  this->Files.MakeFile("Demo.Hlp", "old contents");
  this->Files.MakeDirectory("Sub");
  // Finds Demo.Hlp and empties it under its old spelling. The new text is shorter than the old, so
  // leftover bytes would show in the comparison below.
  this->CreateWith("DEMO.HLP", "new");
  // The folder part finds Sub, while the last part matches nothing and is created as spelled,
  // which gives "Sub/New.Pas".
  this->CreateWith("SUB\\New.Pas", "unit");
  EXPECT_EQ(this->Files.Files(), (std::vector<std::string>{"Demo.Hlp", "Sub/New.Pas"}));
  EXPECT_EQ(this->Files.Contents("Demo.Hlp"), "new");
  EXPECT_TRUE(this->FileHost.Delete(this->At("sub/new.pas")).Ok());
  EXPECT_EQ(this->Files.Files(), std::vector<std::string>{"Demo.Hlp"});
}

// Never a wait: a FIFO without a writer would block an open for reading.
TYPED_TEST(HostContract, OpenRegularOpensRegularFilesAlone) {
  this->Files.MakeFile("Demo.hlp", "ZKQW");
  this->Files.MakeDirectory("Help");
  Host& host = this->FileHost;
  const HostResult opened = host.OpenRegular(this->At("demo.HLP"));
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(this->ReadText(opened.Value, 10), "ZKQW");
  EXPECT_TRUE(host.Close(opened.Value).Ok());
  // A missing file keeps its ordinary error. HostNotRegularFile is for names that lead to
  // something, and for a directory it replaces the HostAccessDenied that Open gives.
  const ErrorCase cases[] = {
      {"directory", host.OpenRegular(this->At("HELP")), HostNotRegularFile},
      {"device", host.OpenRegular(this->Files.Device()), HostNotRegularFile},
      {"missing file", host.OpenRegular(this->At("none.hlp")), HostFileNotFound},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
}

TYPED_TEST(HostContract, ADirectoryExistsButIsNoFile) {
  this->Files.MakeDirectory("Help");
  Host& host = this->FileHost;
  EXPECT_TRUE(host.GetAttributes(this->At("HELP")));
  // Open, Create and Delete find the directory in any letter case. Remove and CreateTemporary take
  // exact names, so their cases must spell Help as it was made: with "help" they would meet no
  // directory at all.
  const ErrorCase cases[] = {
      {"open", host.Open(this->At("HELP")), HostAccessDenied},
      {"create", host.Create(this->At("help")), HostAccessDenied},
      {"delete", host.Delete(this->At("help")), HostAccessDenied},
      {"remove", host.Remove(this->At("Help")), HostAccessDenied},
      {"create temporary", host.CreateTemporary(this->At("Help")), HostFileExists},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
  EXPECT_TRUE(this->Files.Files().empty());
}

// Two names that find nothing can still be one file: creating Out.hlp would make OUT.HLP find it,
// so the pair counts as the same. This holds even below a folder that is missing, as with
// None/Out.hlp. Bytes 0x82 and 0x90 do not match each other, so those two names stay apart.
TYPED_TEST(HostContract, SameFileFollowsWhatTheNamesFind) {
  this->Files.MakeFile("Demo.txt", "demo");
  this->Files.MakeFile("Other.txt", "other");
  this->Files.MakeDirectory("Sub");
  struct Case {
    const char* First;
    const char* Second;
    bool Same;
  } cases[] = {
      {"Demo.txt", "DEMO.TXT", true},        {"Demo.txt", "Other.txt", false},
      {"Demo.txt", "Demo.hlp", false},       {"Out.hlp", "OUT.HLP", true},
      {"Out.hlp", "Sub/Out.hlp", false},     {"Out.hlp", "Out.pas", false},
      {"SUB/out.hlp", "sub\\OUT.hlp", true}, {"None/Out.hlp", "NONE\\OUT.HLP", true},
      {"\x82.TXT", "\x90.TXT", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(this->FileHost.SameFile(this->At(c.First), this->At(c.Second)), c.Same)
        << c.First << " " << c.Second;
  }
}

// Several of these numbers need more than the errno. Linux gives ENOENT for a missing file and for
// a missing folder alike, and EBADF for a bad descriptor as well as for writing to one opened for
// reading. DosErrorOf alone would give HostFileNotFound and HostInvalidHandle for them, so a host
// has to tell the cases apart itself.
TYPED_TEST(HostContract, FailuresCarryTheDosNumbers) {
  this->Files.MakeFile("File.txt", "");
  Host& host = this->FileHost;
  // Opened for reading only, which the write and truncate cases below depend on. The handle stays
  // open until the whole table has run.
  const HostResult readOnly = host.Open(this->At("file.txt"));
  ASSERT_TRUE(readOnly.Ok());
  const FileHandle handle = readOnly.Value;
  char byte = 'x';
  // A negative position gives a different number for each call. HandleError turns EINVAL into
  // HostSeekError for Seek alone; for ReadAt and WriteAt it returns 0, and DosErrorOf falls back
  // to HostReadFault or HostWriteFault.
  const ErrorCase cases[] = {
      {"open, missing file", host.Open(this->At("none.txt")), HostFileNotFound},
      {"open, missing directory", host.Open(this->At("none/x.txt")), HostPathNotFound},
      {"open through a file", host.Open(this->At("file.txt/x.txt")), HostPathNotFound},
      {"create, missing directory", host.Create(this->At("none/x.hlp")), HostPathNotFound},
      {"delete, missing file", host.Delete(this->At("none.txt")), HostFileNotFound},
      {"delete, missing directory", host.Delete(this->At("none/x.txt")), HostPathNotFound},
      {"write to a file opened for reading", host.Write(handle, &byte, 1), HostAccessDenied},
      {"write at, to a file opened for reading", host.WriteAt(handle, 0, &byte, 1),
       HostAccessDenied},
      {"truncate a file opened for reading", host.Truncate(handle, 0), HostAccessDenied},
      {"seek before the start", host.Seek(handle, -1), HostSeekError},
      {"read at before the start", host.ReadAt(handle, -1, &byte, 1), HostReadFault},
      {"write at before the start", host.WriteAt(handle, -1, &byte, 1), HostWriteFault},
      {"read, bad handle", host.Read(-1, &byte, 1), HostInvalidHandle},
      {"write, bad handle", host.Write(-1, &byte, 1), HostInvalidHandle},
      {"read at, bad handle", host.ReadAt(-1, 0, &byte, 1), HostInvalidHandle},
      {"write at, bad handle", host.WriteAt(-1, 0, &byte, 1), HostInvalidHandle},
      {"seek, bad handle", host.Seek(-1, 0), HostInvalidHandle},
      {"size, bad handle", host.Size(-1), HostInvalidHandle},
      {"truncate, bad handle", host.Truncate(-1, 0), HostInvalidHandle},
      {"close, bad handle", host.Close(-1), HostInvalidHandle},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
  EXPECT_TRUE(host.Close(handle).Ok());
  // Nothing is opened between the two closes, so the handle number cannot have been given out
  // again.
  EXPECT_EQ(host.Close(handle).Error, HostInvalidHandle) << "closed already";
  EXPECT_EQ(this->Files.Contents("File.txt"), "");
}

// A file is watched through its folder, which must be there; the file
// itself may be yet to come.
TYPED_TEST(HostContract, AFileIsWatchedInAFolderThatIsThere) {
  this->Files.MakeFile("Docs/file.txt", "");
  Host& host = this->FileHost;
  EXPECT_TRUE(host.WatchFile(this->At("DOCS/FILE.TXT")).Ok());
  // The folder is found without regard to case, and a file that does not exist yet is accepted.
  // Being a second call, this also replaces the watch set just above.
  EXPECT_TRUE(host.WatchFile(this->At("docs\\new.txt")).Ok());
  EXPECT_EQ(host.WatchFile(this->At("none/x.txt")).Error, HostPathNotFound);
  EXPECT_EQ(host.WatchFile(this->At("docs/file.txt/x.txt")).Error, HostPathNotFound);
}

TYPED_TEST(HostContract, ReadWriteSeekSizeAndTruncateRoundTrip) {
  Host& host = this->FileHost;
  const HostResult created = host.Create(this->At("B.HLP"));
  ASSERT_TRUE(created.Ok());
  const FileHandle handle = created.Value;
  EXPECT_EQ(this->WriteText(handle, "abcdef").Value, 6);
  EXPECT_EQ(host.Seek(handle, 2).Value, 2);
  // Overwrites bytes 2 and 3, giving "abXYef", and leaves the pointer at 4. Size does not move it,
  // so the read that follows gets only "ef" and stops at 6.
  EXPECT_EQ(this->WriteText(handle, "XY").Value, 2);
  EXPECT_EQ(host.Size(handle).Value, 6);
  EXPECT_EQ(this->ReadText(handle, 10), "ef");
  // Seeking past the end is allowed and does not change the file. Only the write at 8 extends it,
  // filling bytes 6 and 7 with zeros for a size of 9.
  EXPECT_EQ(host.Seek(handle, 8).Value, 8);
  EXPECT_EQ(this->WriteText(handle, "Z").Value, 1);
  // The length is given because the text contains zero bytes; without it the string would end at
  // the first one.
  EXPECT_EQ(this->Files.Contents("B.HLP"), std::string("abXYef\0\0Z", 9));
  EXPECT_TRUE(host.Truncate(handle, 3).Ok());
  EXPECT_EQ(host.Size(handle).Value, 3);
  // The pointer stays where it was: the next write leaves a gap again.
  EXPECT_EQ(this->WriteText(handle, "!").Value, 1);
  // The pointer was still at 9 after the cut to 3 bytes, so bytes 3 to 8 are six zeros and "!" is
  // the tenth byte.
  EXPECT_EQ(this->Files.Contents("B.HLP"), std::string("abX\0\0\0\0\0\0!", 10));
  EXPECT_TRUE(host.Close(handle).Ok());

  const HostResult opened = host.Open(this->At("b.hlp"));
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(this->ReadText(opened.Value, 4), "abX" + std::string(1, '\0'));
  // One byte is left at position 9, so a read of four gives "!" alone and the next gives nothing.
  // The seek to 100 also succeeds on this handle, where reading gives the end of the file and the
  // size stays 10.
  EXPECT_EQ(host.Seek(opened.Value, 9).Value, 9);
  EXPECT_EQ(this->ReadText(opened.Value, 4), "!");
  EXPECT_EQ(this->ReadText(opened.Value, 4), "");
  EXPECT_EQ(host.Seek(opened.Value, 100).Value, 100);
  EXPECT_EQ(this->ReadText(opened.Value, 4), "");
  EXPECT_EQ(host.Size(opened.Value).Value, 10);
  EXPECT_TRUE(host.Close(opened.Value).Ok());
}

TYPED_TEST(HostContract, PositionedCallsLeaveThePointerWhereItWas) {
  const HostResult created = this->FileHost.Create(this->At("P.HLP"));
  ASSERT_TRUE(created.Ok());
  // Create's handle serves for both reading and writing, and the file is new and empty when the
  // helper starts. PositionedCallsFile is what the file has to hold afterwards.
  testing_support::ExpectPositionedCalls(this->FileHost, created.Value);
  EXPECT_TRUE(this->FileHost.Close(created.Value).Ok());
  EXPECT_EQ(this->Files.Contents("P.HLP"), testing_support::PositionedCallsFile);
}

// As on Linux, an open file outlives its name and follows it to another.
TYPED_TEST(HostContract, AnOpenFileFollowsItsFileNotItsName) {
  Host& host = this->FileHost;
  this->Files.MakeFile("a", "first");
  this->Files.MakeFile("b", "second");
  const HostResult first = host.Open(this->At("a"));
  ASSERT_TRUE(first.Ok());
  // The file opened as "a" is now called "b", then "c", then has no name. The three reads still
  // give "fi", "rs" and "t", so both the contents and the read position stay with the handle,
  // while "a" is left holding "second".
  EXPECT_TRUE(host.Exchange(this->At("a"), this->At("b")).Ok());
  EXPECT_EQ(this->ReadText(first.Value, 2), "fi");
  EXPECT_TRUE(host.Rename(this->At("b"), this->At("c")).Ok());
  EXPECT_EQ(this->ReadText(first.Value, 2), "rs");
  EXPECT_TRUE(host.Delete(this->At("c")).Ok());
  EXPECT_EQ(this->ReadText(first.Value, 10), "t");
  EXPECT_TRUE(host.Close(first.Value).Ok());
  EXPECT_EQ(this->Files.Files(), std::vector<std::string>{"a"});
  EXPECT_EQ(this->Files.Contents("a"), "second");
}

TYPED_TEST(HostContract, RenameAndExchangeTakeTheirNamesExactly) {
  Host& host = this->FileHost;
  this->Files.MakeFile("a", "first");
  this->Files.MakeFile("b", "second");
  this->Files.MakeDirectory("dir");
  // A lookup that ignored case would have replaced "b" here. The name is taken exactly, so two
  // files stand side by side, and only the next rename, onto "b" itself, replaces "second" with
  // "first".
  EXPECT_TRUE(host.Rename(this->At("a"), this->At("B")).Ok());
  EXPECT_EQ(this->Files.Files(), (std::vector<std::string>{"B", "b"}));
  EXPECT_TRUE(host.Rename(this->At("B"), this->At("b")).Ok());
  EXPECT_EQ(this->Files.Files(), std::vector<std::string>{"b"});
  EXPECT_EQ(this->Files.Contents("b"), "first");
  EXPECT_TRUE(host.Rename(this->At("b"), this->At("b")).Ok()) << "onto itself";
  // Only the file "b" and the directory remain at this point, so "a", "B" and "none" are all
  // missing names. The listing after the loop shows that no failed call moved or removed anything.
  const ErrorCase cases[] = {
      {"rename, missing file", host.Rename(this->At("a"), this->At("c")), HostFileNotFound},
      {"rename, case of a name", host.Rename(this->At("B"), this->At("c")), HostFileNotFound},
      {"rename, missing directory", host.Rename(this->At("b"), this->At("none/b")),
       HostPathNotFound},
      {"rename onto a directory", host.Rename(this->At("b"), this->At("dir")), HostAccessDenied},
      {"exchange, missing file", host.Exchange(this->At("b"), this->At("none")), HostFileNotFound},
      {"exchange, case of a name", host.Exchange(this->At("B"), this->At("b")), HostFileNotFound},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
  EXPECT_EQ(this->Files.Files(), std::vector<std::string>{"b"});
}

TYPED_TEST(HostContract, LocateOutputTellsFilesFromOtherThingsAndAbsentNames) {
  this->Files.MakeFile("Out/Demo.Hlp", "old");
  this->Files.MakeDirectory("Dir");
  const std::string device = this->Files.Device();
  struct Case {
    // Strings rather than pointers, because At returns a temporary that would be gone before the
    // loop reads it.
    std::string Name;
    FileKind Kind;
    std::string Path;
  } cases[] = {
      {this->At("out\\demo.hlp"), FileKind::Regular, this->At("Out/Demo.Hlp")},
      {this->At("dir"), FileKind::Other, this->At("Dir")},
      {device, FileKind::Other, device},
      {this->At("New.pas"), FileKind::Absent, this->At("New.pas")},
      {this->At("none/new.pas"), FileKind::Absent, this->At("none/new.pas")},
  };
  for (const Case& c : cases) {
    const OutputPlace place = this->FileHost.LocateOutput(c.Name);
    // An absent target is no error, even when its folder is missing as well: the Kind tells of it,
    // and it is left to the later call that creates the file to fail.
    EXPECT_EQ(place.Error, 0) << c.Name;
    EXPECT_EQ(place.Kind, c.Kind) << c.Name;
    EXPECT_EQ(place.Path, c.Path) << c.Name;
  }
}

TYPED_TEST(HostContract, ADeviceTakesEveryWriteAndKeepsNothing) {
  Host& host = this->FileHost;
  // Create must open the device that stands there, and its handle can read too. The four bytes
  // count as written, yet reading meets the end at once and the size stays 0.
  const HostResult device = host.Create(this->Files.Device());
  ASSERT_TRUE(device.Ok());
  EXPECT_EQ(this->WriteText(device.Value, "gone").Value, 4);
  EXPECT_EQ(this->ReadText(device.Value, 4), "");
  EXPECT_EQ(host.Size(device.Value).Value, 0);
  EXPECT_TRUE(host.Close(device.Value).Ok());
}

TYPED_TEST(HostContract, AnEndlessDeviceGivesEveryReadInFullWhereverItSeeks) {
  Host& host = this->FileHost;
  const HostResult zeros = host.Open(this->Files.Zeros());
  ASSERT_TRUE(zeros.Ok());
  EXPECT_EQ(this->ReadText(zeros.Value, 5), std::string(5, '\0'));
  // Far beyond anything read so far, yet below the largest 32-bit position, 2147483647.
  EXPECT_TRUE(host.Seek(zeros.Value, 2'000'000'000).Ok());
  EXPECT_EQ(this->ReadText(zeros.Value, 3), std::string(3, '\0'));
  // A size of 0 does not mean there is nothing to read: this device reports it while every read is
  // filled.
  EXPECT_EQ(host.Size(zeros.Value).Value, 0);
  EXPECT_TRUE(host.Close(zeros.Value).Ok());
}

// A pipe gives what comes, maybe in pieces, and cannot go back.
TYPED_TEST(HostContract, AFifoGivesWhatItsWriterWroteAndHasNoPosition) {
  Host& host = this->FileHost;
  this->Files.MakePipe("fifo", "abcdefgh");
  const HostResult opened = host.Open(this->At("fifo"));
  ASSERT_TRUE(opened.Ok());
  const FileHandle handle = opened.Value;
  // A pipe answers ESPIPE to both positioned calls. HandleError makes that HostSeekError for Seek
  // but has no number for ReadAt, which therefore ends as HostReadFault. Neither call may use up
  // any input, since the loop below still expects all eight bytes.
  EXPECT_EQ(host.Seek(handle, 0).Error, HostSeekError);
  char byte = 0;
  EXPECT_EQ(host.ReadAt(handle, 0, &byte, 1).Error, HostReadFault);
  EXPECT_EQ(host.Size(handle).Value, 0);
  std::string read;
  // One read may give fewer bytes than asked for, so pieces are joined until an empty one, which
  // comes once the pipe is drained and its writer has closed it.
  for (std::string piece = this->ReadText(handle, 100); !piece.empty();
       piece = this->ReadText(handle, 100)) {
    read += piece;
  }
  EXPECT_EQ(read, "abcdefgh");
  EXPECT_TRUE(host.Close(handle).Ok());
}

TYPED_TEST(HostContract, TemporariesAreNewFilesRemovedUnlessAnotherRunHoldsThem) {
  Host& host = this->FileHost;
  this->Files.MakeFile(".T.tmp", "stale");
  this->Files.MakeFile("T", "model");
  EXPECT_EQ(host.CreateTemporary(this->At(".T.tmp")).Error, HostFileExists);
  EXPECT_EQ(host.CreateTemporary(this->At("none/.T.tmp")).Error, HostPathNotFound);
  EXPECT_TRUE(host.Remove(this->At(".T.tmp")).Ok());
  // Removing a name that is not there succeeds, so a caller can clear a temporary without testing
  // for it first.
  EXPECT_TRUE(host.Remove(this->At(".T.tmp")).Ok()) << "nothing to remove";
  const HostResult created = host.CreateTemporary(this->At(".T.tmp"));
  ASSERT_TRUE(created.Ok());
  // Follows the order a caller has to keep: create, hold, then copy permissions, before any
  // contents are written.
  EXPECT_TRUE(host.HoldTemporary(created.Value).Ok());
  EXPECT_TRUE(host.CopyPermissions(created.Value, this->At("T")).Ok());
  EXPECT_TRUE(host.CopyPermissions(created.Value, this->At("none")).Ok()) << "no model";
  EXPECT_EQ(this->WriteText(created.Value, "new").Value, 3);
  // The write left the pointer at 3; without going back, the read would meet the end of the file.
  EXPECT_EQ(host.Seek(created.Value, 0).Value, 0);
  EXPECT_EQ(this->ReadText(created.Value, 10), "new");
  EXPECT_TRUE(host.Close(created.Value).Ok());
  EXPECT_EQ(this->Files.Contents(".T.tmp"), "new");
  // A hold keeps out other runs only. The host that placed it may still remove the file, here
  // after closing the handle.
  EXPECT_TRUE(host.Remove(this->At(".T.tmp")).Ok()) << "its own";
  EXPECT_EQ(host.HoldTemporary(-1).Error, HostInvalidHandle);
  EXPECT_EQ(host.CopyPermissions(-1, this->At("T")).Error, HostInvalidHandle);

  this->Files.HoldInOtherRun(".U.tmp");
  // The other run has closed its handle, but its hold lasts as long as its host. The refused call
  // must also leave the file in place, which the listing below confirms.
  EXPECT_EQ(host.Remove(this->At(".U.tmp")).Error, HostSharingViolation);
  EXPECT_EQ(this->Files.Files(), (std::vector<std::string>{".U.tmp", "T"}));
}

}  // namespace
}  // namespace glosa
