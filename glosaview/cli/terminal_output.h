#ifndef GLOSAVIEW_CLI_TERMINAL_OUTPUT_H
#define GLOSAVIEW_CLI_TERMINAL_OUTPUT_H

#include <ostream>
#include <streambuf>

#include "text/terminal_text.h"

namespace glosaview {

// What a stream writes, shown as a terminal must show text that comes from
// the files and the command line: the controls in file names, arguments and
// texts as visible symbols, never acted on (see Utf8ForTerminal).
class TerminalStreamBuffer : public std::streambuf {
 public:
  TerminalStreamBuffer(std::streambuf& target, bool utf8Terminal)
      : Target(target), Shown(utf8Terminal) {}

  // What waited for more, at the end of the text; false when it is lost.
  bool Finish();

 protected:
  int_type overflow(int_type byte) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  bool Put(const std::string& shown);

  std::streambuf& Target;
  glosa::Utf8ForTerminal Shown;
};

// While it lives, and when the stream goes to a terminal (the file
// descriptor is a tty), what the stream writes passes through a
// TerminalStreamBuffer; through a pipe or into a file it goes as written.
class TerminalOutput {
 public:
  TerminalOutput(std::ostream& stream, bool terminal, bool utf8Terminal);
  ~TerminalOutput();
  TerminalOutput(const TerminalOutput&) = delete;
  TerminalOutput& operator=(const TerminalOutput&) = delete;

 private:
  std::ostream& Stream;
  std::streambuf* Original;
  TerminalStreamBuffer Buffer;
};

}  // namespace glosaview

#endif
