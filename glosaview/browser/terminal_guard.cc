#include "glosaview/browser/terminal_guard.h"

#include <unistd.h>

namespace glosaview {
namespace {

volatile std::sig_atomic_t StopSignal = 0;

// What the crash handler needs, set up before any crash can use it: the
// handler itself only reads it.
struct CrashRestore {
  int Fd = -1;
  bool HaveModes = false;
  termios Modes{};
  std::string Leave;
};
CrashRestore Restore;

void NoteStop(int signal) {
  StopSignal = signal;
}

void RestoreAndDie(int signal) {
  if (!Restore.Leave.empty()) {
    // Best effort: nothing more can be done when the write fails.
    [[maybe_unused]] const ssize_t written =
        write(Restore.Fd, Restore.Leave.data(), Restore.Leave.size());
  }
  if (Restore.HaveModes) tcsetattr(Restore.Fd, TCSANOW, &Restore.Modes);
  // The handler was reset on entry; the signal now does what it would have.
  raise(signal);
}

}  // namespace

TerminalGuard::TerminalGuard(int fd) {
  StopSignal = 0;
  Restore = CrashRestore{};
  Restore.Fd = fd;
  Restore.HaveModes = tcgetattr(fd, &Restore.Modes) == 0;

  struct sigaction stop {};
  stop.sa_handler = NoteStop;
  // No SA_RESTART: a wait for a key ends at once, and the browser sees it.
  sigemptyset(&stop.sa_mask);
  for (std::size_t i = 0; i < std::size(StopSignals); ++i) {
    sigaction(StopSignals[i], &stop, &PreviousStop[i]);
  }
  struct sigaction crash {};
  crash.sa_handler = RestoreAndDie;
  crash.sa_flags = SA_RESETHAND | SA_NODEFER;
  sigemptyset(&crash.sa_mask);
  for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
    sigaction(CrashSignals[i], &crash, &PreviousCrash[i]);
  }
}

TerminalGuard::~TerminalGuard() {
  for (std::size_t i = 0; i < std::size(CrashSignals); ++i) {
    sigaction(CrashSignals[i], &PreviousCrash[i], nullptr);
  }
  for (std::size_t i = 0; i < std::size(StopSignals); ++i) {
    sigaction(StopSignals[i], &PreviousStop[i], nullptr);
  }
  Restore.Leave.clear();
}

void TerminalGuard::SetLeaveSequence(std::string escapes) {
  Restore.Leave = std::move(escapes);
}

std::optional<int> TerminalGuard::StopRequested() {
  if (StopSignal == 0) return std::nullopt;
  return static_cast<int>(StopSignal);
}

}  // namespace glosaview
