#include "glosa/host/real_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "glosa/host/halt.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"
#include "testing/terminal_child.h"

namespace glosa {
namespace {

using testing_support::ChildEnd;
using testing_support::ChildOptions;
using testing_support::ChildProcess;
using testing_support::TerminalChild;

// Gives 0 when stat fails, so a path that cannot be examined compares as a device of its own
// unless both fail.
dev_t IdentityDevice(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 ? status.st_dev : 0;
}

// What one call gave, and the error it should have given.
struct ErrorCase {
  const char* What;
  // Filled in while a table is being built, so the calls run in the order of the rows, before the
  // first comparison.
  HostResult Result;
  int Error;
};

// What only the real host can meet (what every host does is in the contract
// suite): links, permissions, pipes, other file systems, other processes and
// signals. A fresh directory for each test, removed afterwards.
class RealHostFiles : public testing::Test {
 protected:
  // Only puts the directory in front. The spelling of the name is left alone, so tests can pass
  // other cases and backslashes for the host to resolve.
  std::string At(std::string_view name) const { return Directory.At(std::string(name)); }

  void MakeFile(std::string_view name, std::string_view contents) const {
    Directory.Write(std::string(name), std::string(contents));
  }

  std::vector<std::string> Entries() const {
    return testing_support::FileNamesIn(Directory.Path());
  }

  // The count of a write is 16 bits wide, so text must stay below 65536 bytes or the cast would
  // drop the rest.
  HostResult WriteText(FileHandle handle, std::string_view text) {
    return FileHost.Write(handle, text.data(), static_cast<uint16_t>(text.size()));
  }

  // Declared before the host, so it is destroyed after it: the host lets go of its descriptors
  // before the directory is removed.
  testing_support::TemporaryDirectory Directory;
  RealHost FileHost;
};

// Beyond the contract: what only a real disk has, hard links and "..".
TEST_F(RealHostFiles, SameFileFollowsTheFileNotTheSpelling) {
  std::filesystem::create_directory(At("Sub"));
  MakeFile("Demo.txt", "demo");
  std::filesystem::create_hard_link(At("Demo.txt"), At("Sub/Link.txt"));
  struct Case {
    std::string First;
    std::string Second;
    bool Same;
  } cases[] = {
      {"demo.txt", "SUB\\LINK.TXT", true},
      {"sub/../Demo.txt", "Sub/Link.txt", true},
      {"sub/../Out.hlp", "out.HLP", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileHost.SameFile(At(c.First), At(c.Second)), c.Same) << c.First << " " << c.Second;
  }
}

TEST_F(RealHostFiles, FaultsOfAnOpenFileAreNeverAMissingName) {
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  // Read-write, so that opening the FIFO does not wait for a reader.
  HostResult pipe = FileHost.Create(At("PIPE"));
  ASSERT_TRUE(pipe.Ok());
  char byte = 'x';
  const ErrorCase cases[] = {
      {"seek on a pipe", FileHost.Seek(pipe.Value, 0), HostSeekError},
      {"read at, on a pipe", FileHost.ReadAt(pipe.Value, 0, &byte, 1), HostReadFault},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
  EXPECT_TRUE(FileHost.Close(pipe.Value).Ok());
}

TEST_F(RealHostFiles, LocateOutputFindsTheFileBehindTheName) {
  std::filesystem::create_directory(At("Real"));
  MakeFile("Real/Help.hlp", "old");
  std::filesystem::create_symlink("Real/Help.hlp", At("link.hlp"));
  std::filesystem::create_symlink(At("link.hlp"), At("chain.hlp"));
  std::filesystem::create_symlink("Real/none.hlp", At("dangling.hlp"));
  std::filesystem::create_symlink("loop.hlp", At("loop.hlp"));
  std::filesystem::create_symlink("/dev/null", At("null.hlp"));
  ASSERT_EQ(mkfifo(At("fifo.hlp").c_str(), 0600), 0);
  struct Case {
    std::string Name;
    int Error;
    FileKind Kind;
    std::string Path;
  } cases[] = {
      {"Link.hlp", 0, FileKind::Regular, At("Real/Help.hlp")},
      {"chain.hlp", 0, FileKind::Regular, At("Real/Help.hlp")},
      {"dangling.hlp", 0, FileKind::Absent, At("Real/none.hlp")},
      {"null.hlp", 0, FileKind::Other, "/dev/null"},
      {"fifo.hlp", 0, FileKind::Other, At("fifo.hlp")},
      {"loop.hlp", HostPathNotFound, FileKind::Absent, At("loop.hlp")},
  };
  for (const Case& c : cases) {
    const OutputPlace place = FileHost.LocateOutput(At(c.Name));
    EXPECT_EQ(place.Error, c.Error) << c.Name;
    EXPECT_EQ(place.Kind, c.Kind) << c.Name;
    EXPECT_EQ(place.Path, c.Path) << c.Name;
  }
}

TEST_F(RealHostFiles, TemporariesAreNewFilesWithThePermissionsOfTheirModel) {
  MakeFile("Demo.hlp", "old");
  std::filesystem::permissions(At("Demo.hlp"), std::filesystem::perms(0640));
  HostResult created = FileHost.CreateTemporary(At(".Demo.hlp.tmp"));
  ASSERT_TRUE(created.Ok());
  EXPECT_TRUE(FileHost.CopyPermissions(created.Value, At("Demo.hlp")).Ok());
  EXPECT_EQ(WriteText(created.Value, "new").Value, 3);
  EXPECT_TRUE(FileHost.Close(created.Value).Ok());
  EXPECT_EQ(std::filesystem::status(At(".Demo.hlp.tmp")).permissions(),
            std::filesystem::perms(0640));
}

// Between the creation and the hold another run may take the new file for
// one that a killed run left: it is then that run's to remove, not this one's.
TEST_F(RealHostFiles, ATemporaryTakenBeforeItIsHeldIsNotHeld) {
  const HostResult created = FileHost.CreateTemporary(At(".A.HLP.tmp"));
  ASSERT_TRUE(created.Ok());
  RealHost otherRun;
  EXPECT_TRUE(otherRun.Remove(At(".A.HLP.tmp")).Ok());
  EXPECT_EQ(FileHost.HoldTemporary(created.Value).Error, HostSharingViolation);
  EXPECT_TRUE(FileHost.Close(created.Value).Ok());
  EXPECT_TRUE(Entries().empty());
}

// Another run's hold ends with it; a link is removed, never what it names.
TEST_F(RealHostFiles, RemoveTakesATemporaryOnceItsRunHasEnded) {
  std::optional<RealHost> otherRun(std::in_place);
  HostResult created = otherRun->CreateTemporary(At(".A.HLP.tmp"));
  ASSERT_TRUE(created.Ok());
  EXPECT_TRUE(otherRun->HoldTemporary(created.Value).Ok());
  EXPECT_TRUE(otherRun->Close(created.Value).Ok());
  EXPECT_EQ(FileHost.Remove(At(".A.HLP.tmp")).Error, HostSharingViolation);
  otherRun.reset();
  EXPECT_TRUE(FileHost.Remove(At(".A.HLP.tmp")).Ok());
  EXPECT_TRUE(Entries().empty());
  MakeFile("kept", "kept");
  std::filesystem::create_symlink(At("kept"), At(".B.tmp"));
  EXPECT_TRUE(FileHost.Remove(At(".B.tmp")).Ok());
  EXPECT_EQ(Entries(), std::vector<std::string>{"kept"});
}

TEST_F(RealHostFiles, RenameAcrossFileSystemsIsRefused) {
  MakeFile("b", "second");
  std::error_code ignored;
  if (!std::filesystem::is_directory("/dev/shm", ignored) ||
      IdentityDevice("/dev/shm") == IdentityDevice(At(""))) {
    GTEST_SKIP() << "no other file system at hand";
  }
  EXPECT_EQ(FileHost.Rename(At("b"), "/dev/shm/glosa-host-b").Error, HostNotSameDevice);
}

// A full disk is a short count, not an error.
TEST_F(RealHostFiles, AFullDiskIsAShortWrite) {
  // Writes to this device fail with the error for a full disk, so no disk has to be filled.
  HostResult full = FileHost.Create("/dev/full");
  if (!full.Ok()) GTEST_SKIP() << "no /dev/full";
  EXPECT_TRUE(WriteText(full.Value, "lost").Ok());
  EXPECT_EQ(WriteText(full.Value, "lost").Value, 0);
  EXPECT_EQ(FileHost.WriteAt(full.Value, 0, "lost", 4).Value, 0);
  EXPECT_TRUE(FileHost.Close(full.Value).Ok());
}

// The console code runs in a child process with its standard input and
// output on pipes, so that signals and closed pipes meet only the child.
// The child's exit code is the run's, or 99 for any other exception.
std::function<int()> ConsoleRun(std::function<void(RealHost&)> body) {
  return [body = std::move(body)] {
    try {
      RealHost::InstallSignalHandlers();
      RealHost host;
      body(host);
      return 0;
    } catch (const RunTermination& end) {
      return end.ExitCode;
    } catch (...) {
      return 99;
    }
  };
}

TEST(RealHostConsole, ReadsLinesAndWritesTheBytesAsGiven) {
  ChildProcess child(ConsoleRun([](RealHost& host) {
                       // An empty line is still a value, so it does not end the loop; only the end
                       // of the input does. The input has one line ended by CR LF, an empty one
                       // ended by LF and a last one with no end, and all three must arrive without
                       // their line ends.
                       while (std::optional<std::string> line = host.ReadInputLine())
                         host.WriteOutput("[" + *line + "]");
                       // The literal is split because e is a hexadecimal digit and would otherwise
                       // be read as part of the escape. On a pipe the byte \x82 must come out
                       // unconverted.
                       host.WriteOutput(
                           "Entr\x82"
                           "e\r\n");
                       host.FlushOutput();
                     }),
                     ChildOptions().WithInput("first\r\n\nlast"));
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output,
            "[first][][last]Entr\x82"
            "e\r\n");
}

// Held back, and written out in order when flushed or when it fills the
// room that holds it.
TEST(RealHostConsole, OutputHeldBackComesOutWholeAndInOrder) {
  std::string expected;
  for (int i = 0; i < 2000; ++i) expected += "line " + std::to_string(i) + "\r\n";
  const std::string large(40000, 'x');
  ChildProcess child(ConsoleRun([&](RealHost& host) {
    // These lines come to 20890 bytes and fit in the 32768 of the buffer, but the 40000 that
    // follow do not. The held lines must therefore go out ahead of the large block, and "end"
    // after it.
    for (int i = 0; i < 2000; ++i) host.WriteOutput("line " + std::to_string(i) + "\r\n");
    host.WriteOutput(large);
    host.WriteOutput("end");
    host.FlushOutput();
    // A second flush with nothing held must not write the last bytes again.
    host.FlushOutput();
  }));
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output, expected + large + "end");
}

TEST(RealHostConsole, AClosedOutputDoesNotEndTheRun) {
  ChildProcess child(ConsoleRun([](RealHost& host) {
                       // Holds the child back until the parent has closed the output, so that both
                       // writes below come after the pipe is broken.
                       host.ReadInputLine();
                       host.WriteOutput("lost\r\n");
                       host.WriteOutput("lost again\r\n");
                     }),
                     ChildOptions().KeepingInputOpen());
  child.CloseOutput();
  child.SendInput("go\n");
  const ChildEnd end = child.Wait();
  // A run killed by SIGPIPE would show its signal here.
  EXPECT_EQ(end.Signal, 0);
  EXPECT_EQ(end.ExitCode, 0);
}

TEST(RealHostConsole, AnInterruptDuringTheWaitEndsTheRunAtOnce) {
  ChildProcess child(ConsoleRun([](RealHost& host) {
                       host.WriteOutput("?");
                       host.ReadInputLine();
                       host.WriteOutput("went on");
                     }),
                     ChildOptions().KeepingInputOpen());
  // The body never flushes, so the question can only arrive if the wait for input sends held
  // output first. It also shows how far the child has got.
  ASSERT_EQ(child.ReadOutput(1), "?");
  // The signal has to meet the child inside the wait. Sent earlier, it would test only the check
  // made at a console call.
  child.AwaitSleeping();
  child.Signal(SIGINT);
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, InterruptExitCode);
  // The "?" was already taken by ReadOutput, so nothing but "went on" could appear here.
  EXPECT_EQ(end.Output, "");
}

TEST(RealHostConsole, APendingSignalEndsTheRunAtTheNextOutput) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ChildProcess child(ConsoleRun([signal](RealHost& host) {
      // The handler has run by the time raise returns, so the signal is already pending when
      // WriteOutput is called, and its text must not even be held for later.
      raise(signal);
      host.WriteOutput("never");
    }));
    const ChildEnd end = child.Wait();
    EXPECT_EQ(end.ExitCode, InterruptExitCode) << "signal " << signal;
    EXPECT_EQ(end.Output, "") << "signal " << signal;
  }
}

// A long compile reads and writes its files and nothing else: each call
// notices an interrupt that came meanwhile.
TEST(RealHostConsole, APendingSignalEndsTheRunAtTheNextReadOrWriteOfAFile) {
  testing_support::TemporaryDirectory directory;
  directory.Write("A.TXT", "text");
  const std::string name = directory.At("A.TXT");
  const std::function<void(RealHost&, FileHandle)> calls[] = {
      [](RealHost& host, FileHandle file) {
        char byte = 0;
        host.Read(file, &byte, 1);
      },
      [](RealHost& host, FileHandle file) {
        char byte = 0;
        host.ReadAt(file, 0, &byte, 1);
      },
      [](RealHost& host, FileHandle file) { host.Write(file, "x", 1); },
      [](RealHost& host, FileHandle file) { host.WriteAt(file, 0, "x", 1); },
  };
  for (const auto& call : calls) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
      ChildProcess child(ConsoleRun([&](RealHost& host) {
        const HostResult opened = host.Create(name);
        if (!opened.Ok()) return;
        raise(signal);
        call(host, opened.Value);
      }));
      EXPECT_EQ(child.Wait().ExitCode, InterruptExitCode) << "signal " << signal;
    }
  }
}

// A FIFO waits for its writer, then for what the writer writes: Ctrl-C
// ends either wait.
TEST(RealHostConsole, AnInterruptEndsTheWaitForAFifo) {
  testing_support::TemporaryDirectory directory;
  const std::string fifo = directory.At("fifo.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (bool writerThere : {false, true}) {
    SCOPED_TRACE(writerThere ? "waiting for bytes" : "waiting for a writer");
    // Read-write, so that the FIFO has a writer that never writes.
    const int writer = writerThere ? open(fifo.c_str(), O_RDWR | O_CLOEXEC) : -1;
    ChildProcess child(ConsoleRun([&](RealHost& host) {
      const HostResult opened = host.Open(fifo);
      char byte = 0;
      if (opened.Ok()) host.Read(opened.Value, &byte, 1);
    }));
    child.AwaitSleeping();
    child.Signal(SIGTERM);
    EXPECT_EQ(child.Wait().ExitCode, InterruptExitCode);
    if (writer >= 0) close(writer);
  }
}

// On a terminal with a UTF-8 locale the console text is converted for the
// reader, and what is UTF-8 already goes as it is, to either stream; a
// control character shows as a symbol.
TEST(RealHostConsole, ConvertsOnlyTheConsoleTextForAUtf8Terminal) {
  TerminalChild child(ConsoleRun([](RealHost& host) {
                        // Raw, so that the terminal passes the line end on as written.
                        termios raw;
                        tcgetattr(STDOUT_FILENO, &raw);
                        cfmakeraw(&raw);
                        tcsetattr(STDOUT_FILENO, TCSANOW, &raw);
                        host.WriteOutput(
                            "Entr\x82"
                            "e\r\n\x1B[2J\a\r\n");
                        host.WriteUtf8Output("d\xC3\xA9j\xC3\xA0\x1B\n");
                        host.FlushOutput();
                        host.WriteErrors("\xC3\xA9t\xC3\xA9\a\n");
                      }),
                      {"LC_ALL=", "LC_CTYPE=fr_FR.utf8", "LANG=C"});
  EXPECT_EQ(child.Wait().ExitCode, 0);
  EXPECT_EQ(child.Output(),
            "Entr\xC3\xA9"
            "e\r\n←[2J•\r\nd\xC3\xA9j\xC3\xA0␛\n\xC3\xA9t\xC3\xA9␇\n");
}

}  // namespace
}  // namespace glosa
