#include "glosaview/cli/terminal_output.h"

#include <string>

namespace glosaview {

bool TerminalStreamBuffer::Finish() {
  return Put(Shown.Finish());
}

TerminalStreamBuffer::int_type TerminalStreamBuffer::overflow(int_type byte) {
  if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
  const char bytes[] = {traits_type::to_char_type(byte)};
  return xsputn(bytes, 1) == 1 ? byte : traits_type::eof();
}

std::streamsize TerminalStreamBuffer::xsputn(const char* bytes, std::streamsize count) {
  return Put(Shown.Show(std::string_view(bytes, static_cast<std::size_t>(count)))) ? count : 0;
}

int TerminalStreamBuffer::sync() {
  return Target.pubsync();
}

bool TerminalStreamBuffer::Put(const std::string& shown) {
  const auto size = static_cast<std::streamsize>(shown.size());
  return Target.sputn(shown.data(), size) == size;
}

TerminalOutput::TerminalOutput(std::ostream& stream, bool terminal, bool utf8Terminal)
    : Stream(stream), Original(stream.rdbuf()), Buffer(*Original, utf8Terminal) {
  if (terminal) Stream.rdbuf(&Buffer);
}

// The run has checked its output already; what is left is a character cut
// short at the very end, which a failure would not change.
TerminalOutput::~TerminalOutput() {
  if (Stream.rdbuf() != &Buffer) return;
  Buffer.Finish();
  Stream.rdbuf(Original);
}

}  // namespace glosaview
