#ifndef TESTING_TERMINAL_CHILD_H
#define TESTING_TERMINAL_CHILD_H

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// How a child on a pseudo-terminal ended.
struct TerminalChildEnd {
  std::optional<int> ExitCode;
  int Signal = 0;
};

// A copy of the test process that runs body with a pseudo-terminal of its
// own as its controlling terminal and its standard input, output and
// errors, as a program started in a terminal window has. The test types
// into it, reads what it draws and looks at the terminal's modes.
class TerminalChild {
 public:
  // Body's result is the exit code; it may also start a program in its
  // place. The environment holds NAME=value settings over the test's own.
  TerminalChild(const std::function<int()>& body, const std::vector<std::string>& environment,
                int columns = 80, int rows = 24);
  ~TerminalChild();
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  // False when the terminal took only part of the bytes.
  bool Type(std::string_view bytes);
  void Signal(int signal) const;
  // Reads what the child writes until it has written text (true), or the
  // time is up (false).
  bool AwaitOutput(std::string_view text,
                   std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Waits for the end, reading meanwhile; a child that does not end in
  // time is killed and the test fails.
  TerminalChildEnd Wait(std::chrono::milliseconds limit = std::chrono::seconds(5));

  const std::string& Output() const { return Written; }
  // The terminal's modes now, and as they were before the child began.
  termios Modes() const;
  const termios& ModesBefore() const { return Before; }

 private:
  // Reads what has come, waiting at most timeout; the count of bytes.
  std::size_t Pump(std::chrono::milliseconds timeout);

  pid_t Pid = -1;
  bool Reaped = false;
  int Master = -1;
  int Slave = -1;
  termios Before{};
  std::string Written;
};

// A body for a TerminalChild that runs the program at arguments[0] in the
// directory, in the child's place; its exit code when it cannot start.
std::function<int()> ProgramIn(const std::filesystem::path& directory,
                               const std::vector<std::string>& arguments);

}  // namespace testing_support

#endif
