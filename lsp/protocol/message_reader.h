#ifndef LSP_PROTOCOL_MESSAGE_READER_H
#define LSP_PROTOCOL_MESSAGE_READER_H

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "lsp/host/channel.h"

namespace lsp {

// One message of the base protocol as it came: header fields, an empty
// line, then Content-Length bytes of content.
struct Frame {
  enum class Kind {
    // The content waits to be read: Content or Bytes.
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
  // Of the content.
  std::size_t Length = 0;
};

class MessageReader;

// The content of a message as an input iterator, for a parser that takes
// each byte as it comes rather than the whole content at once. At the end
// of the input the bytes left read as zeros.
class ContentBytes {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  ContentBytes() = default;
  ContentBytes(MessageReader* reader, std::size_t left) : Reader(reader), Left(left) {}

  char operator*() const;
  ContentBytes& operator++();
  void operator++(int) { ++*this; }
  friend bool operator==(const ContentBytes& a, const ContentBytes& b) { return a.Left == b.Left; }

 private:
  MessageReader* Reader = nullptr;
  std::size_t Left = 0;
};

// Reads frames from a channel, one at a time, and finds its way back to the
// next message after a header that makes no sense.
class MessageReader {
 public:
  MessageReader(Channel& input, std::size_t maxContent) : Input(input), MaxContent(maxContent) {}

  // The next message's header; the content of the one before is read past
  // if it was not read.
  Frame Next();
  // The content of the message Next found, whole (or from the first byte
  // not yet taken); none when the input ends first.
  std::optional<std::string> Content();
  ContentBytes ContentBegin() { return {this, Unread}; }
  ContentBytes ContentEnd() { return {}; }

 private:
  friend class ContentBytes;
  // The byte at hand, which a fill brings when none is; 0 at the end.
  char Current();
  void Advance();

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
  // Of the content of the message found last.
  std::size_t Unread = 0;
  bool Ended = false;
};

}  // namespace lsp

#endif
