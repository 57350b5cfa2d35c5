/*
 * Runs a program in a forked child joined to the test by two pipes, one for its input and one for
 * its output and errors together, and turns the way it ended into one exit code. Input is written
 * first, then output is read to its end, and only then is the child waited for. The scratch
 * directories that such runs work in are made and removed here too.
 */
#include "glosa/driver/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace glosa::testing_support {

namespace {

[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& directory, int inputFd, int outputFd) {
  dup2(inputFd, STDIN_FILENO);
  dup2(outputFd, STDOUT_FILENO);
  dup2(outputFd, STDERR_FILENO);
  // _exit leaves the buffers and exit handlers copied from the parent alone; 126 and 127 reach the
  // caller as the exit code.
  if (chdir(directory.c_str()) != 0) _exit(126);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(program.c_str(), argv.data());
  _exit(127);
}

// Reads the child's output to its end, signalling it once enough has come.
std::string CollectOutput(pid_t child, int outputFd, int inputFd, int signal,
                          std::size_t expected) {
  std::string output;
  // Signal 0 means none is wanted, so it counts as already sent.
  bool signalled = signal == 0;
  char chunk[4096];
  for (;;) {
    pollfd ready{outputFd, POLLIN, 0};
    // The ten seconds apply to each wait for output, not to the whole run.
    if (poll(&ready, 1, 10000) <= 0) break;
    const ssize_t got = read(outputFd, chunk, sizeof chunk);
    if (got <= 0) break;
    output.append(chunk, static_cast<std::size_t>(got));
    // With 10 bytes expected and chunks of 6, the signal goes out after the second chunk, at 12.
    if (!signalled && output.size() >= expected) {
      kill(child, signal);
      signalled = true;
    }
  }
  if (inputFd >= 0) close(inputFd);
  return output;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& directory, const std::string& input,
                         int signalAfterOutput, std::size_t expectedOutput) {
  int inputPipe[2];
  int outputPipe[2];
  if (pipe(inputPipe) != 0 || pipe(outputPipe) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    // If the child kept its copy of the writing end, its own input would never end.
    close(inputPipe[1]);
    close(outputPipe[0]);
    ExecChild(program, args, directory, inputPipe[0], outputPipe[1]);
  }
  close(inputPipe[0]);
  // Likewise, the parent's copy would keep the output from ever reaching its end.
  close(outputPipe[1]);
  // Writing to a child that has already ended then returns an error instead of killing the test
  // process.
  signal(SIGPIPE, SIG_IGN);
  if (!input.empty() && write(inputPipe[1], input.data(), input.size()) < 0) return {};
  int keptInput = inputPipe[1];
  if (signalAfterOutput == 0) {
    close(inputPipe[1]);
    keptInput = -1;
  }
  ProgramResult result;
  result.Output = CollectOutput(child, outputPipe[0], keptInput, signalAfterOutput, expectedOutput);
  close(outputPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives 128 plus its number, so SIGINT (2) gives 130.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glosa-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category());
  Location = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  // The error code keeps remove_all from throwing file system errors out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(Location, ignored);
}

void TemporaryDirectory::Write(const std::string& name, const std::string& contents) const {
  std::ofstream(Location / name, std::ios::binary) << contents;
}

std::string TemporaryDirectory::Read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string; Has tells a missing file from an empty
  // one.
  std::ifstream file(Location / name, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

bool TemporaryDirectory::Has(const std::string& name) const {
  return std::filesystem::exists(Location / name);
}

}  // namespace glosa::testing_support
