/*
 * Starts child processes for tests, feeds them input, and gathers their output and the way they
 * ended. Both constructors go through Start, which opens the pipes, forks, puts the child's ends
 * on its standard descriptors and then runs either a program or a function body. The parent's
 * reading goes through Pump, which ReadOutput and Wait call repeatedly to fill Output and Errors.
 * A descriptor of -1 means closed or never opened, and Reaped records that the process has been
 * waited for, after which its pid must not be used.
 */
#include "testing/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "testing/child_exit.h"

extern char** environ;

namespace testing_support {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds PollStep(10);

bool Overridden(std::string_view variable, const std::vector<std::string>& settings) {
  // The name keeps its "=", so that a setting "HOME=/x" replaces HOME but leaves HOMEDIR alone.
  const std::string_view name = variable.substr(0, variable.find('=') + 1);
  for (const std::string& setting : settings) {
    if (setting.starts_with(name)) return true;
  }
  return false;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    // The old value is left out rather than followed by the new one: with a name listed twice,
    // which one counts would be up to the reader.
    if (!Overridden(*variable, settings)) environment.emplace_back(*variable);
  }
  environment.insert(environment.end(), settings.begin(), settings.end());
  return environment;
}

// The argv or envp form of strings, valid while they live.
std::vector<char*> NullTerminated(const std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  // The exec functions take pointers to non-const characters but do not change the text, hence the
  // cast.
  for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  // Makes a second close do nothing; otherwise it could hit a new file that was given the same
  // number.
  fd = -1;
}

void OpenPipe(std::array<int, 2>& ends) {
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe for a child process");
}

// Appends what one pipe has to text; closes the pipe at its end.
std::size_t ReadPipe(int& fd, std::string& text) {
  char chunk[4096];
  const ssize_t got = read(fd, chunk, sizeof chunk);
  // An interrupted read leaves the pipe open for the next try. A result of 0 below means that
  // every writer has closed its end.
  if (got < 0 && errno == EINTR) return 0;
  if (got <= 0) {
    CloseFd(fd);
    return 0;
  }
  text.append(chunk, static_cast<std::size_t>(got));
  return static_cast<std::size_t>(got);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const ChildOptions& options) {
  // Prepared before the fork, so the child need not allocate memory between fork and exec.
  const std::vector<std::string> environment = EnvironmentWith(options.Environment);
  std::vector<char*> argv = NullTerminated(arguments);
  std::vector<char*> envp = NullTerminated(environment);
  Start(
      [&] {
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec fails; 127 is what a shell gives for a command not found.
        _exit(127);
      },
      options);
}

ChildProcess::ChildProcess(const std::function<int()>& body, const ChildOptions& options) {
  Start(
      [&] {
        for (const std::string& setting : options.Environment) {
          const std::size_t equals = setting.find('=');
          // Splits at the first "=": "A=b=c" sets A to "b=c". This runs in the child, so the
          // test's own environment stays as it was.
          setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
        }
        ExitChild(body());
      },
      options);
}

void ChildProcess::Start(const std::function<void()>& inChild, const ChildOptions& options) {
  // A child that ends before it has read all its input must not end the test.
  signal(SIGPIPE, SIG_IGN);
  std::array<int, 2> input{-1, -1}, output{-1, -1}, errors{-1, -1};
  OpenPipe(input);
  if (!options.DiscardOutput) OpenPipe(output);
  if (options.Errors == ChildErrors::Captured) OpenPipe(errors);
  Pid = fork();
  if (Pid < 0) throw std::runtime_error("cannot fork a child process");
  if (Pid == 0) {
    // An ignored signal stays ignored through fork and exec, so the default has to be restored
    // here.
    signal(SIGPIPE, SIG_DFL);
    const int outputFd = options.DiscardOutput ? open("/dev/null", O_WRONLY) : output[1];
    dup2(input[0], STDIN_FILENO);
    dup2(outputFd, STDOUT_FILENO);
    if (options.Errors == ChildErrors::WithOutput) dup2(outputFd, STDERR_FILENO);
    if (options.Errors == ChildErrors::Captured) dup2(errors[1], STDERR_FILENO);
    // The originals must go once they are duplicated: a child still holding input[1] would never
    // see the end of its own input.
    for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1], outputFd}) {
      if (fd > STDERR_FILENO) close(fd);
    }
    if (!options.Directory.empty() && chdir(options.Directory.c_str()) != 0) _exit(126);
    // Does not return: both callers end in an exit, so the child never runs on into the parent's
    // code below.
    inChild();
  }
  close(input[0]);
  // While the parent held this writing end, reading the output would never reach its end.
  CloseFd(output[1]);
  CloseFd(errors[1]);
  InputFd = input[1];
  OutputFd = output[0];
  ErrorsFd = errors[0];
  SendInput(options.Input);
  if (!options.KeepInputOpen) CloseInput();
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    kill(Pid, SIGKILL);
    waitpid(Pid, &Status, 0);
  }
  CloseFd(InputFd);
  CloseFd(OutputFd);
  CloseFd(ErrorsFd);
}

void ChildProcess::SendInput(std::string_view bytes) {
  // A write may take only part of the bytes, so the rest is tried again. An error, such as a child
  // that has gone, drops what is left.
  while (!bytes.empty() && InputFd >= 0) {
    const ssize_t written = write(InputFd, bytes.data(), bytes.size());
    if (written <= 0) break;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ChildProcess::CloseInput() {
  CloseFd(InputFd);
}

void ChildProcess::CloseOutput() {
  CloseFd(OutputFd);
}

std::size_t ChildProcess::Pump(milliseconds timeout) {
  std::vector<pollfd> ready;
  for (int fd : {OutputFd, ErrorsFd}) {
    if (fd >= 0) ready.push_back({fd, POLLIN, 0});
  }
  // With no pipe left this returns at once, without using up the timeout.
  if (ready.empty() || poll(ready.data(), ready.size(), static_cast<int>(timeout.count())) <= 0) {
    return 0;
  }
  std::size_t got = 0;
  for (const pollfd& entry : ready) {
    // A hang-up without data counts as an event too; the read then gets 0 bytes and closes the
    // pipe.
    if (entry.revents == 0) continue;
    got += entry.fd == OutputFd ? ReadPipe(OutputFd, Output) : ReadPipe(ErrorsFd, Errors);
  }
  return got;
}

std::string ChildProcess::ReadOutput(std::size_t count) {
  const auto deadline = steady_clock::now() + std::chrono::seconds(10);
  while (Output.size() < count && OutputFd >= 0 && steady_clock::now() < deadline) {
    Pump(PollStep);
  }
  // Bytes beyond count stay in Output for the next read or for Wait.
  std::string bytes = Output.substr(0, count);
  Output.erase(0, bytes.size());
  return bytes;
}

void ChildProcess::AwaitSleeping() {
  // Gives up quietly after 10000 tries of at least 1 ms, so about ten seconds or more.
  for (int attempt = 0; attempt < 10000 && State() != 'S'; ++attempt) {
    std::this_thread::sleep_for(milliseconds(1));
  }
}

char ChildProcess::State() const {
  std::ifstream stat("/proc/" + std::to_string(Pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The name stands in parentheses and may hold some itself, so the last one counts: in "42 (a) b)
  // S 1" the state is two characters after it.
  const std::size_t nameEnd = line.rfind(')');
  return nameEnd == std::string::npos || nameEnd + 2 >= line.size() ? '?' : line[nameEnd + 2];
}

void ChildProcess::Signal(int signal) const {
  kill(Pid, signal);
}

bool ChildProcess::Running() {
  // With WNOHANG the result is 0 while the child runs and its pid once it has ended. That second
  // answer comes only once, so it is remembered.
  if (!Reaped) Reaped = waitpid(Pid, &Status, WNOHANG) == Pid;
  return !Reaped;
}

ChildEnd ChildProcess::Wait(milliseconds limit) {
  const auto deadline = steady_clock::now() + limit;
  while (Running()) {
    if (steady_clock::now() >= deadline) {
      kill(Pid, SIGKILL);
      waitpid(Pid, &Status, 0);
      Reaped = true;
      ADD_FAILURE() << "the child hung";
      break;
    }
    if (OutputFd < 0 && ErrorsFd < 0) {
      std::this_thread::sleep_for(PollStep);
    } else {
      // Reading during the wait keeps a child with much output from blocking on a full pipe and
      // never ending.
      Pump(PollStep);
    }
  }
  // All it wrote is in the pipes now; whatever keeps them open is not waited for.
  while (Pump(milliseconds(0)) > 0) {
  }
  ChildEnd end;
  if (WIFEXITED(Status)) end.ExitCode = WEXITSTATUS(Status);
  if (WIFSIGNALED(Status)) end.Signal = WTERMSIG(Status);
  end.Output = std::move(Output);
  end.Errors = std::move(Errors);
  return end;
}

ChildEnd RunProgram(const std::vector<std::string>& arguments, const ChildOptions& options) {
  ChildProcess child(arguments, options);
  return child.Wait(std::chrono::seconds(30));
}

}  // namespace testing_support
