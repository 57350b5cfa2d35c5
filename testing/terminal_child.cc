/*
 * Forks a child that runs a function on a pseudo-terminal of its own, while the parent drives it
 * from the master end. Type writes input there, and Pump reads output from it into Written, which
 * AwaitOutput searches. Wait keeps pumping until the child is reaped, then turns its status into
 * an exit code or a signal. Reaped tells the destructor whether a child is still left to kill and
 * collect.
 */
#include "testing/terminal_child.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "testing/child_exit.h"

namespace testing_support {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds PollStep(10);

[[noreturn]] void RunInChild(int slave, const std::function<int()>& body,
                             const std::vector<std::string>& environment) {
  // TIOCSCTTY gives a controlling terminal only to a session leader that has none, so setsid comes
  // first.
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd <= 2; ++fd) dup2(slave, fd);
  // A slave numbered 0 to 2 is itself one of the standard streams and has to stay open.
  if (slave > 2) close(slave);
  // putenv keeps the pointer, not a copy; the strings last because this function never returns to
  // their owner.
  for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
  const int code = body();
  std::fflush(nullptr);
  ExitChild(code);
}

}  // namespace

TerminalChild::TerminalChild(const std::function<int()>& body,
                             const std::vector<std::string>& environment, int columns, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(columns);
  size.ws_row = static_cast<unsigned short>(rows);
  if (openpty(&Master, &Slave, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("no pseudo-terminal for the test");
  }
  tcgetattr(Slave, &Before);
  // Output still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  Pid = fork();
  if (Pid < 0) throw std::runtime_error("no child process for the test");
  if (Pid == 0) {
    close(Master);
    RunInChild(Slave, body, environment);
  }
}

TerminalChild::~TerminalChild() {
  if (!Reaped && Pid > 0) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  close(Master);
  close(Slave);
}

bool TerminalChild::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(Master, bytes.data(), bytes.size());
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void TerminalChild::Signal(int signal) const {
  kill(Pid, signal);
}

std::size_t TerminalChild::Pump(milliseconds timeout) {
  pollfd output{Master, POLLIN, 0};
  if (poll(&output, 1, static_cast<int>(timeout.count())) != 1) return 0;
  char chunk[4096];
  const ssize_t got = read(Master, chunk, sizeof chunk);
  if (got <= 0) return 0;
  Written.append(chunk, static_cast<std::size_t>(got));
  return static_cast<std::size_t>(got);
}

bool TerminalChild::AwaitOutput(std::string_view text, milliseconds limit) {
  const auto end = steady_clock::now() + limit;
  // The search covers all output since the start, so text written before the call counts at once.
  while (Written.find(text) == std::string::npos) {
    if (steady_clock::now() >= end) return false;
    Pump(PollStep);
  }
  return true;
}

TerminalChildEnd TerminalChild::Wait(milliseconds limit) {
  const auto end = steady_clock::now() + limit;
  int status = 0;
  while (!Reaped) {
    // Reading between the checks keeps the child from blocking on a full terminal, and the poll's
    // timeout paces the loop.
    Pump(PollStep);
    if (waitpid(Pid, &status, WNOHANG) == Pid) {
      Reaped = true;
    } else if (steady_clock::now() >= end) {
      ADD_FAILURE() << "the child did not end in time";
      kill(Pid, SIGKILL);
      waitpid(Pid, &status, 0);
      Reaped = true;
    }
  }
  // What it wrote last, still on its way.
  while (Pump(PollStep) > 0) {
  }
  if (WIFEXITED(status)) return {WEXITSTATUS(status), 0};
  return {std::nullopt, WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

termios TerminalChild::Modes() const {
  termios modes{};
  tcgetattr(Slave, &modes);
  return modes;
}

std::function<int()> ProgramIn(const std::filesystem::path& directory,
                               const std::vector<std::string>& arguments) {
  // The copies captured let the body outlive the caller's arguments. A relative arguments[0] is
  // resolved in directory, since chdir comes first; execv returns only when it fails.
  return [directory, arguments] {
    if (chdir(directory.c_str()) != 0) return 126;
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    return 127;
  };
}

}  // namespace testing_support
