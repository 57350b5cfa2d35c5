/*
 * Starts a program for a test with a changed environment, and waits for it, signals it or kills
 * it. Running collects the exit status without blocking and remembers that it did so; Wait and the
 * destructor both build on it. A child still running when its object goes away is killed, so none
 * outlives its test.
 */
#include "pinwheel/display/testing/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace pinwheel::testing {
namespace {

bool Overridden(const std::string& variable, const std::vector<std::string>& replacements) {
  // The name keeps its equals sign, so a replacement for PATH does not also remove a variable such
  // as PATHS.
  const std::string name = variable.substr(0, variable.find('=') + 1);
  for (const std::string& replacement : replacements) {
    if (replacement.starts_with(name)) return true;
  }
  return false;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!Overridden(*variable, extraEnvironment)) environment.emplace_back(*variable);
  }
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  // argv and envp only point into the strings, so both string lists must be complete before this
  // and stay untouched until the spawn.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& variable : environment)
    envp.push_back(const_cast<char*>(variable.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's output is dropped and its input is at its end from the start; standard error stays
  // that of the test.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  // The error comes back as the result, not through errno.
  const int failed = posix_spawnp(&Pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    kill(Pid, SIGKILL);
    // Blocks until the killed child is collected, so that no zombie is left.
    waitpid(Pid, &Status, 0);
  }
}

bool ChildProcess::Running() {
  // A child can be waited for only once, and its number may be used again afterwards.
  if (Reaped) return false;
  Reaped = waitpid(Pid, &Status, WNOHANG) == Pid;
  return !Reaped;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (Running()) {
    // The killed child is not collected here; a later Running or the destructor does that.
    kill(Pid, SIGKILL);
    return std::nullopt;
  }
  // A child ended by a signal has no exit code and gives nothing, just like one that ran out of
  // time.
  if (!WIFEXITED(Status)) return std::nullopt;
  return WEXITSTATUS(Status);
}

void ChildProcess::Signal(int signal) const {
  kill(Pid, signal);
}

// Looks through the directories in order; an unset PATH has none, so nothing is found.
bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "");
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    if (access((directory + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace pinwheel::testing
