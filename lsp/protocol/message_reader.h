#ifndef LSP_PROTOCOL_MESSAGE_READER_H
#define LSP_PROTOCOL_MESSAGE_READER_H

#include <cstddef>
#include <string>
#include <vector>

#include "lsp/host/channel.h"

namespace lsp {

// One message of the base protocol as it came: header fields, an empty
// line, then Content-Length bytes of content.
struct Frame {
  enum class Kind {
    // Content holds the message.
    Message,
    // Content-Length was more than the reader takes: the content was read
    // past and dropped.
    TooLarge,
    // A header without a length that is a number, a field that is none, or a
    // character set other than UTF-8: the reader looked for the next
    // Content-Length to go on from.
    BadHeader,
    // The input ended or failed; a message it cut short is lost.
    End,
  };
  Kind What = Kind::End;
  std::string Content;
  // Of a message too large.
  std::size_t Length = 0;
};

// Reads frames from a channel, one at a time, and finds its way back to the
// next message after a header that makes no sense.
class MessageReader {
 public:
  MessageReader(Channel& input, std::size_t maxContent) : Input(input), MaxContent(maxContent) {}

  Frame Next();

 private:
  // The next header line without its line end (CR LF, or LF alone); false
  // at the end of the input or when a line outgrows any header's.
  bool ReadHeaderLine(std::string& line);
  // Reads on until the bytes at hand begin with "Content-Length:".
  void FindNextMessage();
  bool Fill();
  // Moves count bytes out of what is at hand and what is read after.
  bool TakeContent(std::size_t count, std::string* content);

  Channel& Input;
  std::size_t MaxContent;
  std::vector<char> Buffer = std::vector<char>(65536);
  std::size_t Start = 0;
  std::size_t End = 0;
  // Where the last header line read began, wherever Fill moved it.
  std::size_t LineStart = 0;
  bool Ended = false;
};

}  // namespace lsp

#endif
