#ifndef TESTING_CHILD_PROCESS_H
#define TESTING_CHILD_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Where a child's standard error goes.
enum class ChildErrors {
  WithOutput,  // into the captured output, as a terminal would show both
  Captured,    // captured on its own
  Inherited,   // to the test's own standard error
};

// How a child starts; the setters chain: ChildOptions().In(dir).WithInput("\n").
struct ChildOptions {
  // For a child that runs on its own while the test looks elsewhere: its
  // output thrown away, its errors shown with the test's.
  static ChildOptions Unattended(std::vector<std::string> settings = {}) {
    return ChildOptions()
        .WithEnvironment(std::move(settings))
        .DiscardingOutput()
        .WithErrors(ChildErrors::Inherited);
  }

  ChildOptions& In(std::filesystem::path directory) {
    Directory = std::move(directory);
    return *this;
  }
  ChildOptions& WithEnvironment(std::vector<std::string> settings) {
    Environment = std::move(settings);
    return *this;
  }
  ChildOptions& WithInput(std::string input) {
    Input = std::move(input);
    return *this;
  }
  ChildOptions& KeepingInputOpen() {
    KeepInputOpen = true;
    return *this;
  }
  ChildOptions& DiscardingOutput() {
    DiscardOutput = true;
    return *this;
  }
  ChildOptions& WithErrors(ChildErrors errors) {
    Errors = errors;
    return *this;
  }

  // Where the child runs; empty: where the test runs.
  std::filesystem::path Directory;
  // NAME=value settings over the test's own environment.
  std::vector<std::string> Environment;
  // Written to the child's standard input, which then ends unless kept open.
  std::string Input;
  bool KeepInputOpen = false;
  // Standard output captured, or thrown away (for children that are not
  // read while the test waits on something else).
  bool DiscardOutput = false;
  ChildErrors Errors = ChildErrors::WithOutput;
};

// How a child ended, and what it wrote that was not read before.
struct ChildEnd {
  // Nothing when it ended by a signal (or was killed for hanging).
  std::optional<int> ExitCode;
  int Signal = 0;
  std::string Output;
  std::string Errors;
};

// A process started by a test, with its standard input and output on pipes.
// The destructor kills it if it still runs.
class ChildProcess {
 public:
  // Runs the program arguments[0], found on the PATH unless it names a path.
  explicit ChildProcess(const std::vector<std::string>& arguments,
                        const ChildOptions& options = {});
  // Runs body in a copy of the test process; its result is the exit code.
  explicit ChildProcess(const std::function<int()>& body, const ChildOptions& options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void SendInput(std::string_view bytes);
  void CloseInput();
  // Closes the reading end of the output: the child's writes then fail.
  void CloseOutput();
  // The next count bytes of output, or fewer if the output ends first.
  std::string ReadOutput(std::size_t count);
  // Until the child sleeps in a system call, such as a wait for input.
  void AwaitSleeping();
  void Signal(int signal) const;
  bool Running();
  // Waits for the end, reading the output meanwhile. A child that has not
  // ended within the limit is killed, and the test fails.
  ChildEnd Wait(std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  void Start(const std::function<void()>& inChild, const ChildOptions& options);
  // Reads what has come on the pipes, waiting at most timeout for it; the
  // count of bytes read.
  std::size_t Pump(std::chrono::milliseconds timeout);
  char State() const;

  pid_t Pid = -1;
  bool Reaped = false;
  int Status = 0;
  int InputFd = -1;
  int OutputFd = -1;
  int ErrorsFd = -1;
  std::string Output;
  std::string Errors;
};

// Runs a program to its end, with the options' input, in the options'
// directory.
ChildEnd RunProgram(const std::vector<std::string>& arguments, const ChildOptions& options = {});

}  // namespace testing_support

#endif
