#include "glosaview/export/interrupt_watch.h"

namespace glosaview {
namespace {

constexpr int Watched[] = {SIGINT, SIGTERM, SIGHUP};

volatile sig_atomic_t InterruptNoted = 0;

void NoteInterrupt(int) {
  InterruptNoted = 1;
}

}  // namespace

InterruptWatch::InterruptWatch() {
  InterruptNoted = 0;
  struct sigaction noting = {};
  noting.sa_handler = NoteInterrupt;
  sigemptyset(&noting.sa_mask);
  // Calls go on after the handler: the work notices between its steps.
  noting.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(Watched[i], &noting, &Before[i]);
}

InterruptWatch::~InterruptWatch() {
  for (int i = 0; i < 3; ++i) sigaction(Watched[i], &Before[i], nullptr);
}

bool InterruptWatch::Requested() const {
  return InterruptNoted != 0;
}

}  // namespace glosaview
