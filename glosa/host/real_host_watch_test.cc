// Watching a file on the real host, in a fresh folder: what each way of
// saving gives, read as the changes stand queued once the saving is done.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "glosa/host/halt.h"
#include "glosa/host/real_host.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;

using Changes = std::vector<FileChange>;

class RealHostWatch : public testing::Test {
 protected:
  std::string At(const std::string& name) const { return Directory.At(name); }

  void WriteInPlace(const std::string& name, const std::string& text) const {
    const int fd = open(At(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  }

  // What the watch has for the file now, without waiting for more; a change
  // once for each run of it, as the system may join them.
  Changes Queued() {
    Changes changes;
    while (const std::optional<FileChange> change = FileHost.NextFileChange(0)) {
      if (changes.empty() || changes.back() != *change) changes.push_back(*change);
      if (*change == FileChange::Lost) break;
    }
    return changes;
  }

  testing_support::TemporaryDirectory Directory;
  RealHost FileHost;
};

TEST_F(RealHostWatch, EachWayOfSavingEndsInItsOwnChange) {
  WriteInPlace("demo.txt", "first");
  ASSERT_TRUE(FileHost.WatchFile(At("demo.txt")).Ok());
  EXPECT_EQ(Queued(), Changes{});

  WriteInPlace("demo.txt", "in place");
  EXPECT_EQ(Queued(), (Changes{FileChange::Touched, FileChange::Written}));

  WriteInPlace(".demo.txt.new", "renamed");
  std::filesystem::rename(At(".demo.txt.new"), At("demo.txt"));
  EXPECT_EQ(Queued(), Changes{FileChange::Renamed});

  // Vim's way: the old file kept aside, a new one written.
  std::filesystem::rename(At("demo.txt"), At("demo.txt~"));
  WriteInPlace("demo.txt", "new file");
  EXPECT_EQ(Queued(), (Changes{FileChange::Touched, FileChange::Written}));

  WriteInPlace("other.txt", "not watched");
  std::filesystem::remove(At("demo.txt~"));
  EXPECT_EQ(Queued(), Changes{});

  chmod(At("demo.txt").c_str(), 0600);
  std::filesystem::remove(At("demo.txt"));
  EXPECT_EQ(Queued(), Changes{FileChange::Touched});
}

// The name is found as Open finds it, and a save under any letter case of
// it is a save of it.
// GLOSA's way: the new file swapped with the old one in one step, the old
// one removed, the new one's last descriptor closed after that.
TEST_F(RealHostWatch, AnExchangeIsOneRenameAndACloseWithoutAWriteIsNothing) {
  WriteInPlace("demo.hlp", "old");
  WriteInPlace(".demo.hlp.tmp", "new");
  const int held = open(At(".demo.hlp.tmp").c_str(), O_RDWR);
  ASSERT_TRUE(FileHost.WatchFile(At("demo.hlp")).Ok());
  ASSERT_EQ(renameat2(AT_FDCWD, At(".demo.hlp.tmp").c_str(), AT_FDCWD, At("demo.hlp").c_str(),
                      RENAME_EXCHANGE),
            0);
  std::filesystem::remove(At(".demo.hlp.tmp"));
  close(held);
  EXPECT_EQ(Queued(), Changes{FileChange::Renamed});
  close(open(At("demo.hlp").c_str(), O_WRONLY));
  EXPECT_EQ(Queued(), Changes{});
}

TEST_F(RealHostWatch, NamesMatchAsTheHostFindsThem) {
  std::filesystem::create_directory(At("Doc"));
  WriteInPlace("Doc/Demo.txt", "first");
  ASSERT_TRUE(FileHost.WatchFile(At("doc\\DEMO.TXT")).Ok());
  WriteInPlace("Doc/.new", "renamed");
  std::filesystem::rename(At("Doc/.new"), At("Doc/DEMO.txt"));
  EXPECT_EQ(Queued(), Changes{FileChange::Renamed});
}

TEST_F(RealHostWatch, AWatchOfAnotherFileReplacesTheFirst) {
  WriteInPlace("a.txt", "a");
  std::filesystem::create_directory(At("b"));
  ASSERT_TRUE(FileHost.WatchFile(At("a.txt")).Ok());
  ASSERT_TRUE(FileHost.WatchFile(At("b/b.txt")).Ok());
  WriteInPlace("a.txt", "again");
  EXPECT_EQ(Queued(), Changes{});
  WriteInPlace("b/b.txt", "b");
  EXPECT_EQ(Queued().back(), FileChange::Written);
}

TEST_F(RealHostWatch, AFolderThatGoesEndsTheWatch) {
  EXPECT_FALSE(FileHost.WatchFile(At("missing/demo.txt")).Ok());
  std::filesystem::create_directory(At("gone"));
  ASSERT_TRUE(FileHost.WatchFile(At("gone/demo.txt")).Ok());
  std::filesystem::remove(At("gone"));
  EXPECT_EQ(Queued(), Changes{FileChange::Lost});
}

TEST_F(RealHostWatch, AWaitEndsWhenItsTimeIsUp) {
  ASSERT_TRUE(FileHost.WatchFile(At("demo.txt")).Ok());
  const int64_t start = FileHost.SteadyMicroseconds();
  EXPECT_EQ(FileHost.NextFileChange(30), std::nullopt);
  EXPECT_GE(FileHost.SteadyMicroseconds() - start, 30000);
}

// In a child, where the signals meet only it; the exit code is the run's.
int WatchUntilInterrupted(const std::string& name, bool raiseFirst) {
  RealHost::InstallSignalHandlers();
  RealHost host;
  try {
    if (!host.WatchFile(name).Ok()) return 98;
    if (raiseFirst) raise(SIGINT);
    host.NextFileChange(Host::NoTimeout);
    return 0;
  } catch (const RunTermination& end) {
    return end.ExitCode;
  }
}

TEST_F(RealHostWatch, AnInterruptEndsTheWaitForEver) {
  for (const bool raiseFirst : {true, false}) {
    ChildProcess child([&] { return WatchUntilInterrupted(At("demo.txt"), raiseFirst); });
    if (!raiseFirst) {
      child.AwaitSleeping();
      child.Signal(SIGINT);
    }
    const ChildEnd end = child.Wait();
    EXPECT_EQ(end.ExitCode, InterruptExitCode) << (raiseFirst ? "pending" : "arriving");
  }
}

// A host that serves many runs lets go of each run's temporaries.
TEST_F(RealHostWatch, ReleasedTemporariesAreNoLongerHeld) {
  const HostResult created = FileHost.CreateTemporary(At(".A.HLP.tmp"));
  ASSERT_TRUE(created.Ok());
  ASSERT_TRUE(FileHost.HoldTemporary(created.Value).Ok());
  ASSERT_TRUE(FileHost.Close(created.Value).Ok());
  RealHost otherRun;
  EXPECT_EQ(otherRun.Remove(At(".A.HLP.tmp")).Error, HostSharingViolation);
  FileHost.ReleaseTemporaries();
  EXPECT_TRUE(otherRun.Remove(At(".A.HLP.tmp")).Ok());
}

}  // namespace
}  // namespace glosa
