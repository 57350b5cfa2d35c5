#ifndef PINWHEEL_DISPLAY_TESTING_CHILD_PROCESS_H
#define PINWHEEL_DISPLAY_TESTING_CHILD_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace pinwheel::testing {

// A program started by a test, with variables set over the test's own
// environment and its standard output thrown away. The destructor kills it
// if it still runs.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& arguments,
               const std::vector<std::string>& extraEnvironment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit code, or nothing when the program has not ended in time (it is
  // then killed) or ended by a signal.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  void Signal(int signal) const;
  bool Running();

 private:
  pid_t Pid = -1;
  bool Reaped = false;
  int Status = 0;
};

// Whether a program of that name is on the PATH.
bool OnPath(const std::string& program);

}  // namespace pinwheel::testing

#endif
