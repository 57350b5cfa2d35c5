#ifndef GLOSAVIEW_BROWSER_TERMINAL_GUARD_H
#define GLOSAVIEW_BROWSER_TERMINAL_GUARD_H

#include <termios.h>

#include <csignal>
#include <iterator>
#include <optional>
#include <string>

namespace glosaview {

// Keeps the terminal safe while the browser has it. SIGINT, SIGTERM and
// SIGHUP only ask the browser to stop, so that it gives the terminal back
// on its way out like any other end. A crash (SIGSEGV, SIGBUS, SIGFPE,
// SIGILL, SIGABRT) cannot go that way: its handler writes the escapes that
// undo the screen's, puts the terminal's modes back, and lets the signal
// end the program as it would have.
class TerminalGuard {
 public:
  // Installs the handlers; to be made before the screen is taken over, so
  // that the screen library leaves them in place. Notes the terminal's
  // modes, when fd is a terminal.
  explicit TerminalGuard(int fd);
  ~TerminalGuard();
  TerminalGuard(const TerminalGuard&) = delete;
  TerminalGuard& operator=(const TerminalGuard&) = delete;

  // What a crash writes to the terminal once the screen is taken over.
  void SetLeaveSequence(std::string escapes);

  // The stop signal that came, if any.
  static std::optional<int> StopRequested();

 private:
  static constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};
  static constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

  struct sigaction PreviousStop[std::size(StopSignals)];
  struct sigaction PreviousCrash[std::size(CrashSignals)];
};

}  // namespace glosaview

#endif
