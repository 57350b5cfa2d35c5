#ifndef PINWHEEL_DISPLAY_BREAK_SIGNAL_H
#define PINWHEEL_DISPLAY_BREAK_SIGNAL_H

#include <csignal>

#include "pinwheel/machine/pc.h"

namespace pinwheel {

// Turns SIGINT, SIGTERM and SIGHUP into a break request of the emulated
// keyboard, so the program ends through DOS at its next input status check
// and the host display is put back in order on the way out.
class BreakSignal final : public PcListener {
 public:
  BreakSignal();
  ~BreakSignal() override;
  BreakSignal(const BreakSignal&) = delete;
  BreakSignal& operator=(const BreakSignal&) = delete;

  void OnVerticalRetrace(Pc& machine) override { Forward(machine); }
  void OnInputStatusCheck(Pc& machine) override { Forward(machine); }

 private:
  static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
  void Forward(Pc& machine);

  struct sigaction Previous[std::size(Signals)];
};

}  // namespace pinwheel

#endif
