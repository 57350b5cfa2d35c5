#pragma once

#include <termios.h>

#include <optional>
#include <string>

#include "display/braille_canvas.h"
#include "display/screen_change.h"
#include "machine/pc.h"

namespace pinwheel {

// Renders a canvas as text over the one shown before: braille characters in
// 24-bit colour, one escape sequence per change of colour, each row that
// differs placed by the cursor and written whole.
std::string EncodeCanvas(const BrailleCanvas& canvas, const BrailleCanvas& shown);

struct TerminalSize {
  int Columns;
  int Rows;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The screen in braille on the terminal, redrawn at each vertical retrace
// when it changed, with the keyboard read raw. The constructor takes over
// the terminal and the destructor gives it back as it was.
class TerminalDisplay final : public PcListener {
 public:
  TerminalDisplay(int inputFd, int outputFd);
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void OnVerticalRetrace(Pc& machine) override;

 private:
  void ReadKeys(Pc& machine);
  void Redraw(const Pc& machine);
  void Write(const std::string& text);

  int InputFd_;
  int OutputFd_;
  std::optional<termios> SavedTerminal_;
  ScreenChange Change_;
  ScreenImage Image_;
  BrailleCanvas Shown_;
  TerminalSize LastSize_{};
};

}  // namespace pinwheel
