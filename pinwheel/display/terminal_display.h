#ifndef PINWHEEL_DISPLAY_TERMINAL_DISPLAY_H
#define PINWHEEL_DISPLAY_TERMINAL_DISPLAY_H

#include <termios.h>

#include <optional>
#include <string>

#include "pinwheel/display/braille_canvas.h"
#include "pinwheel/display/screen_change.h"
#include "pinwheel/machine/pc.h"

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

  int InputFd;
  int OutputFd;
  std::optional<termios> SavedTerminal;
  ScreenChange Change;
  ScreenImage Image;
  BrailleCanvas Shown;
  TerminalSize LastSize{};
};

}  // namespace pinwheel

#endif
