/*
 * Draws the emulated screen on a terminal as braille text and feeds the keys typed there to the
 * machine. Each vertical retrace first drains the waiting input, then takes a screen image, turns
 * it into a canvas and writes the rows that differ from the canvas shown last. That canvas and the
 * last terminal size are kept between retraces and must match what the terminal really holds, so a
 * new size clears both the screen and the kept canvas.
 */
#include "pinwheel/display/terminal_display.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "common/utf8.h"
#include "pinwheel/display/terminal_keys.h"

namespace pinwheel {
namespace {

// Switches to the alternate screen, hides the cursor and clears; LeaveScreen resets the colour,
// shows the cursor and switches back, which brings the user's earlier text into view again.
constexpr const char* EnterScreen = "\x1b[?1049h\x1b[?25l\x1b[2J";
constexpr const char* LeaveScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";

void AppendColour(std::string& text, const Rgb& colour) {
  text += "\x1b[38;2;" + std::to_string(colour.Red) + ';' + std::to_string(colour.Green) + ';' +
          std::to_string(colour.Blue) + 'm';
}

// Terminal rows count from 1, so row 0 becomes "\x1b[1;1H".
void AppendCursorTo(std::string& text, int row) {
  text += "\x1b[" + std::to_string(row + 1) + ";1H";
}

// Falls back to 80 x 24 when the output is no terminal or reports a size of zero.
TerminalSize SizeOf(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {80, 24};
  return {size.ws_col, size.ws_row};
}

}  // namespace

std::string EncodeCanvas(const BrailleCanvas& canvas, const BrailleCanvas& shown) {
  // Rows can be compared only at equal shape; otherwise the same offset means another place, and
  // every row is written.
  const bool sameShape = canvas.Columns == shown.Columns && canvas.Rows == shown.Rows;
  std::string text;
  // Carried from row to row, since moving the cursor leaves the colour in force. It starts unset
  // in each call, so the first lit cell names its colour whatever was written before.
  std::optional<Rgb> colour;
  for (int row = 0; row < canvas.Rows; ++row) {
    const auto cells = canvas.Cells.begin() + row * canvas.Columns;
    if (sameShape &&
        std::equal(cells, cells + canvas.Columns, shown.Cells.begin() + row * canvas.Columns)) {
      continue;
    }
    AppendCursorTo(text, row);
    for (int column = 0; column < canvas.Columns; ++column) {
      const BrailleCell& cell = canvas.At(column, row);
      // A blank still needs its space, to wipe out what the cell showed before; it has no use for
      // a colour.
      if (cell.Dots == 0) {
        text += ' ';
        continue;
      }
      if (colour != cell.Colour) AppendColour(text, cell.Colour);
      colour = cell.Colour;
      // The braille block starts at U+2800 and its low eight bits are the dots, so dots 0x81 give
      // U+2881.
      common::AppendUtf8(text, 0x2800 + cell.Dots);
    }
  }
  return text;
}

// Keys arrive byte by byte, unechoed, with Ctrl-C as a byte rather than a
// signal, so that it reaches DOS as a break like every other key.
TerminalDisplay::TerminalDisplay(int inputFd, int outputFd) : InputFd(inputFd), OutputFd(outputFd) {
  termios terminal{};
  // Fails when the input is no terminal; SavedTerminal then stays empty and the destructor has no
  // modes to restore.
  if (tcgetattr(InputFd, &terminal) == 0) {
    SavedTerminal = terminal;
    terminal.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
    // Without ICRNL off, Enter would arrive as 0Ah instead of 0Dh; with IXON on, Ctrl-S and Ctrl-Q
    // would be kept back for flow control.
    terminal.c_iflag &= ~(IXON | ICRNL | INLCR);
    terminal.c_cc[VMIN] = 0;
    terminal.c_cc[VTIME] = 0;
    tcsetattr(InputFd, TCSANOW, &terminal);
  }
  Write(EnterScreen);
}

TerminalDisplay::~TerminalDisplay() {
  Write(LeaveScreen);
  if (SavedTerminal) tcsetattr(InputFd, TCSANOW, &*SavedTerminal);
}

void TerminalDisplay::OnVerticalRetrace(Pc& machine) {
  ReadKeys(machine);
  Redraw(machine);
}

void TerminalDisplay::ReadKeys(Pc& machine) {
  pollfd input{InputFd, POLLIN, 0};
  char buffer[256];
  // A timeout of 0 makes poll return at once, so a retrace never waits for a key.
  while (poll(&input, 1, 0) == 1 && (input.revents & POLLIN) != 0) {
    const ssize_t count = read(InputFd, buffer, sizeof buffer);
    if (count <= 0) return;
    DecodeTerminalKeys(std::string_view(buffer, static_cast<std::size_t>(count)), machine.Keys());
  }
}

void TerminalDisplay::Redraw(const Pc& machine) {
  const TerminalSize size = SizeOf(OutputFd);
  const bool resized = size != LastSize;
  // LastSize starts as 0 x 0, which SizeOf never gives, so the first retrace counts as a resize
  // and draws.
  if (!Change.Since(machine) && !resized) return;
  if (resized) {
    Write("\x1b[2J");
    // An empty canvas has another shape, which makes EncodeCanvas write all rows onto the cleared
    // screen.
    Shown = BrailleCanvas{};
  }
  LastSize = size;
  TakeScreenImage(machine, Image);
  BrailleCanvas canvas = DrawBraille(Image, size.Columns, size.Rows);
  Write(EncodeCanvas(canvas, Shown));
  Shown = std::move(canvas);
}

void TerminalDisplay::Write(const std::string& text) {
  std::size_t written = 0;
  // write may take only a part of the text, so the loop goes on from where it stopped.
  while (written < text.size()) {
    const ssize_t count = write(OutputFd, text.data() + written, text.size() - written);
    if (count <= 0) return;
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace pinwheel
