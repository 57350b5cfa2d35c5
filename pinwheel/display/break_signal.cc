/*
 * The handler only raises a flag; Forward, called by the listener callbacks, later turns it into a
 * key request outside signal context. The saved actions return with the destructor.
 */
#include "pinwheel/display/break_signal.h"

namespace pinwheel {
namespace {

volatile std::sig_atomic_t SignalSeen = 0;

void NoteSignal(int) {
  SignalSeen = 1;
}

}  // namespace

BreakSignal::BreakSignal() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  // Output to the terminal goes on where the signal cut in.
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(Signals); ++i) {
    sigaction(Signals[i], &action, &Previous[i]);
  }
}

BreakSignal::~BreakSignal() {
  for (std::size_t i = 0; i < std::size(Signals); ++i) sigaction(Signals[i], &Previous[i], nullptr);
}

void BreakSignal::Forward(Pc& machine) {
  if (SignalSeen == 0) return;
  // Signals that arrive between two calls merge into one request.
  SignalSeen = 0;
  machine.Keys().RequestBreak();
}

}  // namespace pinwheel
