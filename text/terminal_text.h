#ifndef TEXT_TERMINAL_TEXT_H
#define TEXT_TERMINAL_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace glosa {

// Text for a person at a terminal, which acts on a control character
// instead of showing it: ESC begins a sequence that may retitle the window
// or clear it, BEL rings, and bytes 0x80 to 0x9F are controls to many
// terminals. Every character is shown, each in one cell, and only the line
// ends stay as they are: LF, and CR before LF. A terminal whose character
// set is not UTF-8 is given ASCII alone, each character as the nearest one.

// GLOSA's console text, in code page 850: each control byte as the symbol
// a PC's screen shows for it (the browser shows them so).
std::string Cp850ForTerminal(std::string_view cp850, bool utf8Terminal);

// Text in UTF-8, given a piece at a time as a stream writes it: each
// control character as its picture (␛, ␇), a C1 control and a byte that is
// no UTF-8 as �.
class Utf8ForTerminal {
 public:
  explicit Utf8ForTerminal(bool utf8Terminal) : Utf8Terminal(utf8Terminal) {}

  // The shown form of the bytes so far, but for what the bytes that follow
  // may yet change (a CR, a character cut short), which waits.
  std::string Show(std::string_view bytes);
  // What waited, at the end of the text.
  std::string Finish();

 private:
  void Append(std::string& shown, char32_t character) const;

  bool Utf8Terminal;
  std::string Waiting;
};

}  // namespace glosa

#endif
