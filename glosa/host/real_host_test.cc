#include "glosa/host/real_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <locale.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "glosa/host/halt.h"

namespace glosa {
namespace {

// A fresh directory for each test, removed afterwards.
class RealHostFiles : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/glosa-host-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Root = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Root); }

  std::string At(std::string_view name) const { return Root + "/" + std::string(name); }

  void MakeFile(std::string_view name, std::string_view contents) const {
    std::ofstream(At(name), std::ios::binary) << contents;
  }

  std::string Contents(std::string_view name) const {
    std::ifstream file(At(name), std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
  }

  std::vector<std::string> Entries(std::string_view directory = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(At(directory))) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  HostResult WriteText(FileHandle handle, std::string_view text) {
    return FileHost.Write(handle, text.data(), static_cast<uint16_t>(text.size()));
  }

  std::string ReadText(FileHandle handle, uint16_t count) {
    std::string buffer(count, '?');
    HostResult result = FileHost.Read(handle, buffer.data(), count);
    EXPECT_TRUE(result.Ok());
    buffer.resize(static_cast<size_t>(result.Value));
    return buffer;
  }

  std::string Root;
  RealHost FileHost;
};

TEST_F(RealHostFiles, ResolvesEachComponentWithoutRegardToCase) {
  std::filesystem::create_directory(At("Docs"));
  MakeFile("Docs/demo.txt", "demo");
  MakeFile("Docs/BOTH.txt", "upper");
  MakeFile("Docs/both.txt", "lower");
  MakeFile("\x82t\x82.txt", "");
  struct Case {
    std::string Name;
    std::string Path;
  } cases[] = {
      {"Docs/demo.txt", "Docs/demo.txt"},
      {"DOCS\\DEMO.TXT", "Docs/demo.txt"},
      {"docs/Demo.Txt", "Docs/demo.txt"},
      {"docs/both.TXT", "Docs/BOTH.txt"},  // several matches: the first in byte order
      {"docs/both.txt", "Docs/both.txt"},  // an exact spelling wins
      {"DOCS/New.txt", "Docs/New.txt"},
      {"NONE/docs/DEMO.TXT", "NONE/docs/DEMO.TXT"},  // nothing after a missing part
      {"\x90T\x90.TXT", "\x90T\x90.TXT"},            // code page letters keep their case
      {"\x82T\x82.TXT", "\x82t\x82.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveHostPath(At(c.Name)), At(c.Path)) << c.Name;
  EXPECT_EQ(ResolveHostPath("A:ABSENT\\x.hlp"), "A:ABSENT/x.hlp");

  HostResult opened = FileHost.Open(At("DOCS\\DEMO.TXT"));
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(ReadText(opened.Value, 10), "demo");
  EXPECT_TRUE(FileHost.Close(opened.Value).Ok());
  EXPECT_TRUE(FileHost.GetAttributes(At("docs/DEMO.txt")));
  EXPECT_FALSE(FileHost.GetAttributes(At("docs/none.txt")));
}

TEST_F(RealHostFiles, ADirectoryExistsButDoesNotOpen) {
  std::filesystem::create_directory(At("Help"));
  EXPECT_TRUE(FileHost.GetAttributes(At("HELP")));
  EXPECT_EQ(FileHost.Open(At("HELP")).Error, HostAccessDenied);
  EXPECT_EQ(FileHost.Create(At("help")).Error, HostAccessDenied);
  EXPECT_EQ(FileHost.Delete(At("help")).Error, HostAccessDenied);
}

TEST_F(RealHostFiles, CreateReplacesACaseInsensitiveMatch) {
  MakeFile("Demo.Hlp", "old contents");
  HostResult created = FileHost.Create(At("DEMO.HLP"));
  ASSERT_TRUE(created.Ok());
  EXPECT_EQ(WriteText(created.Value, "new").Value, 3);
  EXPECT_TRUE(FileHost.Close(created.Value).Ok());
  HostResult plain = FileHost.Create(At("A:New.Pas"));
  ASSERT_TRUE(plain.Ok());
  EXPECT_TRUE(FileHost.Close(plain.Value).Ok());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"A:New.Pas", "Demo.Hlp"}));
  EXPECT_EQ(Contents("Demo.Hlp"), "new");
  EXPECT_TRUE(FileHost.Delete(At("a:new.pas")).Ok());
  EXPECT_EQ(Entries(), std::vector<std::string>{"Demo.Hlp"});
}

TEST_F(RealHostFiles, SameFileFollowsTheFileNotTheSpelling) {
  std::filesystem::create_directory(At("Sub"));
  MakeFile("Demo.txt", "demo");
  MakeFile("Other.txt", "other");
  std::filesystem::create_hard_link(At("Demo.txt"), At("Sub/Link.txt"));
  struct Case {
    std::string First;
    std::string Second;
    bool Same;
  } cases[] = {
      {"Demo.txt", "DEMO.TXT", true},
      {"demo.txt", "SUB\\LINK.TXT", true},
      {"Demo.txt", "Other.txt", false},
      {"Demo.txt", "Demo.hlp", false},
      {"Out.hlp", "OUT.HLP", true},
      {"sub/../Out.hlp", "out.HLP", true},
      {"Out.hlp", "Sub/Out.hlp", false},
      {"Out.hlp", "Out.pas", false},
      {"None/Out.hlp", "NONE\\OUT.HLP", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileHost.SameFile(At(c.First), At(c.Second)), c.Same) << c.First << " " << c.Second;
  }
}

TEST_F(RealHostFiles, FailuresCarryTheDosNumbers) {
  MakeFile("File.txt", "");
  HostResult readOnly = FileHost.Open(At("file.txt"));
  ASSERT_TRUE(readOnly.Ok());
  char byte = 'x';
  struct Case {
    const char* What;
    HostResult Result;
    int Error;
  } cases[] = {
      {"open, missing file", FileHost.Open(At("none.txt")), HostFileNotFound},
      {"open, missing directory", FileHost.Open(At("none/x.txt")), HostPathNotFound},
      {"open through a file", FileHost.Open(At("file.txt/x.txt")), HostPathNotFound},
      {"create, missing directory", FileHost.Create(At("none/x.hlp")), HostPathNotFound},
      {"delete, missing file", FileHost.Delete(At("none.txt")), HostFileNotFound},
      {"write to a file opened for reading", FileHost.Write(readOnly.Value, &byte, 1),
       HostAccessDenied},
      {"truncate a file opened for reading", FileHost.Truncate(readOnly.Value, 0),
       HostAccessDenied},
      {"seek before the start", FileHost.Seek(readOnly.Value, -1), HostAccessDenied},
      {"read, bad handle", FileHost.Read(-1, &byte, 1), HostInvalidHandle},
      {"close, bad handle", FileHost.Close(-1), HostInvalidHandle},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Result.Error, c.Error) << c.What;
  EXPECT_TRUE(FileHost.Close(readOnly.Value).Ok());
}

TEST_F(RealHostFiles, ReadWriteSeekSizeAndTruncateRoundTrip) {
  HostResult created = FileHost.Create(At("B.HLP"));
  ASSERT_TRUE(created.Ok());
  FileHandle handle = created.Value;
  EXPECT_EQ(WriteText(handle, "abcdef").Value, 6);
  EXPECT_EQ(FileHost.Seek(handle, 2).Value, 2);
  EXPECT_EQ(WriteText(handle, "XY").Value, 2);
  EXPECT_EQ(FileHost.Size(handle).Value, 6);
  EXPECT_EQ(ReadText(handle, 10), "ef");
  EXPECT_EQ(FileHost.Seek(handle, 8).Value, 8);
  EXPECT_EQ(WriteText(handle, "Z").Value, 1);
  EXPECT_EQ(Contents("B.HLP"), std::string("abXYef\0\0Z", 9));
  EXPECT_TRUE(FileHost.Truncate(handle, 3).Ok());
  EXPECT_EQ(FileHost.Size(handle).Value, 3);
  EXPECT_TRUE(FileHost.Close(handle).Ok());

  HostResult opened = FileHost.Open(At("b.hlp"));
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(ReadText(opened.Value, 10), "abX");
  EXPECT_EQ(ReadText(opened.Value, 10), "");
  EXPECT_TRUE(FileHost.Close(opened.Value).Ok());
}

// A full disk is a short count, not an error.
TEST_F(RealHostFiles, AFullDiskIsAShortWrite) {
  HostResult full = FileHost.Create("/dev/full");
  if (!full.Ok()) GTEST_SKIP() << "no /dev/full";
  EXPECT_TRUE(WriteText(full.Value, "lost").Ok());
  EXPECT_EQ(WriteText(full.Value, "lost").Value, 0);
  EXPECT_TRUE(FileHost.Close(full.Value).Ok());
}

// How a child process that ran RealHost's console code ended.
struct ChildEnd {
  int ExitCode = -1;
  int Signal = 0;
  std::string Output;
};

// The console code runs in a child process with its standard input and
// output on pipes, so that signals and closed pipes meet only the child.
class ConsoleChild {
 public:
  explicit ConsoleChild(std::function<void(RealHost&)> body) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) std::abort();
    Pid = fork();
    if (Pid < 0) std::abort();
    if (Pid == 0) {
      dup2(input[0], STDIN_FILENO);
      dup2(output[1], STDOUT_FILENO);
      for (int fd : {input[0], input[1], output[0], output[1]}) close(fd);
      _exit(Run(body));
    }
    close(input[0]);
    close(output[1]);
    InputFd = input[1];
    OutputFd = output[0];
  }
  ~ConsoleChild() {
    if (InputFd >= 0) close(InputFd);
    if (OutputFd >= 0) close(OutputFd);
  }

  void SendInput(std::string_view bytes) {
    ASSERT_EQ(write(InputFd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseInput() { CloseFd(InputFd); }
  void CloseOutput() { CloseFd(OutputFd); }
  std::string ReadOutput(size_t count) {
    std::string bytes;
    char byte;
    while (bytes.size() < count && read(OutputFd, &byte, 1) == 1) bytes += byte;
    return bytes;
  }

  // Until the child sleeps in a system call (the wait for input).
  void AwaitSleeping() {
    for (int attempt = 0; attempt < 10000 && State() != 'S'; ++attempt) usleep(1000);
  }
  void Signal(int number) { kill(Pid, number); }

  // A child that has not ended within ten seconds is killed: a hang fails.
  ChildEnd Wait() {
    ChildEnd end;
    int status = 0;
    pid_t ended = 0;
    for (int attempt = 0; attempt < 10000 && ended == 0; ++attempt) {
      ended = waitpid(Pid, &status, WNOHANG);
      if (ended == 0) usleep(1000);
    }
    if (ended == 0) {
      kill(Pid, SIGKILL);
      waitpid(Pid, &status, 0);
      ADD_FAILURE() << "the child hung";
    }
    if (WIFEXITED(status)) end.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
    if (OutputFd >= 0) end.Output = ReadOutput(SIZE_MAX);
    return end;
  }

 private:
  static int Run(const std::function<void(RealHost&)>& body) {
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
  }
  static void CloseFd(int& fd) {
    close(fd);
    fd = -1;
  }
  char State() const {
    std::ifstream stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ? '?' : line[nameEnd + 2];
  }

  pid_t Pid = -1;
  int InputFd = -1;
  int OutputFd = -1;
};

TEST(RealHostConsole, ReadsLinesAndWritesTheBytesAsGiven) {
  ConsoleChild child([](RealHost& host) {
    while (std::optional<std::string> line = host.ReadInputLine())
      host.WriteOutput("[" + *line + "]");
    host.WriteOutput(
        "Entr\x82"
        "e\r\n");
  });
  child.SendInput("first\r\n\nlast");
  child.CloseInput();
  ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Output,
            "[first][][last]Entr\x82"
            "e\r\n");
}

TEST(RealHostConsole, AClosedOutputDoesNotEndTheRun) {
  ConsoleChild child([](RealHost& host) {
    host.ReadInputLine();
    host.WriteOutput("lost\r\n");
    host.WriteOutput("lost again\r\n");
  });
  child.CloseOutput();
  child.SendInput("go\n");
  ChildEnd end = child.Wait();
  EXPECT_EQ(end.Signal, 0);
  EXPECT_EQ(end.ExitCode, 0);
}

TEST(RealHostConsole, AnInterruptDuringTheWaitEndsTheRunAtOnce) {
  ConsoleChild child([](RealHost& host) {
    host.WriteOutput("?");
    host.ReadInputLine();
    host.WriteOutput("went on");
  });
  ASSERT_EQ(child.ReadOutput(1), "?");
  child.AwaitSleeping();
  child.Signal(SIGINT);
  ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitCode, InterruptExitCode);
  EXPECT_EQ(end.Output, "");
}

TEST(RealHostConsole, APendingSignalEndsTheRunAtTheNextOutput) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    ConsoleChild child([signal](RealHost& host) {
      raise(signal);
      host.WriteOutput("never");
    });
    ChildEnd end = child.Wait();
    EXPECT_EQ(end.ExitCode, InterruptExitCode) << "signal " << signal;
    EXPECT_EQ(end.Output, "") << "signal " << signal;
  }
}

// On a terminal with a UTF-8 locale the text is converted for the reader.
TEST(RealHostConsole, ConvertsForAUtf8Terminal) {
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  if (utf8 == static_cast<locale_t>(0)) GTEST_SKIP() << "no C.UTF-8 locale";
  freelocale(utf8);
  int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  std::string side = ptsname(terminal);
  ConsoleChild child([&side](RealHost&) {
    int screen = open(side.c_str(), O_RDWR | O_NOCTTY);
    termios raw;
    tcgetattr(screen, &raw);
    cfmakeraw(&raw);
    tcsetattr(screen, TCSANOW, &raw);
    dup2(screen, STDOUT_FILENO);
    setenv("LC_ALL", "C.UTF-8", 1);
    RealHost terminalHost;
    terminalHost.WriteOutput(
        "Entr\x82"
        "e\r\n");
  });
  std::string expected = "Entrée\r\n";
  std::string shown;
  char byte;
  while (shown.size() < expected.size() && read(terminal, &byte, 1) == 1) shown += byte;
  EXPECT_EQ(child.Wait().ExitCode, 0);
  EXPECT_EQ(shown, expected);
  close(terminal);
}

}  // namespace
}  // namespace glosa
