/*
 * Feeds well-formed, broken and truncated input to the reader through a memory channel and checks
 * what comes out. FramesOf drains an input into a list of strings, so a whole sequence of frames
 * is one comparison; the tests of the byte iterator and of a failing channel drive the reader call
 * by call instead.
 */
#include "lsp/protocol/message_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lsp/host/memory_channel.h"
#include "lsp/protocol/json_rpc.h"

namespace lsp {
namespace {

// Each frame as "kind:content".
std::vector<std::string> FramesOf(const std::string& input, std::size_t piece,
                                  std::size_t maxContent = 1000) {
  MemoryChannel channel(input, piece);
  MessageReader reader(channel, maxContent);
  std::vector<std::string> frames;
  for (Frame frame = reader.Next(); frame.What != Frame::Kind::End; frame = reader.Next()) {
    switch (frame.What) {
      case Frame::Kind::Message:
        // A message cut short adds no entry, and the loop then ends at the next frame; the
        // truncated case below relies on this.
        if (const std::optional<std::string> content = reader.Content()) {
          frames.push_back("message:" + *content);
        }
        break;
      case Frame::Kind::TooLarge:
        frames.push_back("too large:" + std::to_string(frame.Length));
        break;
      default:
        frames.push_back("bad header:");
        break;
    }
  }
  return frames;
}

TEST(MessageReaderTest, ReadsMessagesWhateverPiecesTheyComeIn) {
  // The second message has a lower-case field name and a content type; the third follows a blank
  // line and ends its lines with LF alone. Pieces of one byte split each CR LF and field name.
  const std::string input = Framed("{\"a\":1}") +
                            "content-length: 2\r\nContent-Type: application/vscode-jsonrpc; "
                            "charset=utf-8\r\n\r\n[]" +
                            "\r\nContent-Length: 3\n\n{ }";
  for (const std::size_t piece : {1u, 2u, 7u, 4096u}) {
    EXPECT_EQ(FramesOf(input, piece),
              (std::vector<std::string>{"message:{\"a\":1}", "message:[]", "message:{ }"}))
        << piece;
  }
}

// A parser takes the bytes as they come; what it leaves of a message is
// read past.
TEST(MessageReaderTest, GivesTheContentByteAfterByte) {
  MemoryChannel channel(Framed("{\"a\":[1,2]}") + Framed("[]"), 3);
  MessageReader reader(channel, 100);
  ASSERT_EQ(reader.Next().What, Frame::Kind::Message);
  ContentBytes bytes = reader.ContentBegin();
  std::string firstFour;
  for (int i = 0; i < 4; ++i, ++bytes) firstFour += *bytes;
  EXPECT_EQ(firstFour, "{\"a\"");
  // Four of the 11 content bytes were taken, so this call must skip exactly the other seven to
  // land on the second header.
  ASSERT_EQ(reader.Next().What, Frame::Kind::Message);
  EXPECT_EQ(std::string(reader.ContentBegin(), reader.ContentEnd()), "[]");
  EXPECT_EQ(reader.Next().What, Frame::Kind::End);
}

TEST(MessageReaderTest, FindsTheNextMessageAfterAHeaderThatMakesNoSense) {
  const std::string good = Framed("{}");
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"Content-Length: x\r\n\r\n{}" + good, {"bad header:", "message:{}"}},
      {"Content-Type: text/plain\r\n\r\n{\"a\":1}" + good, {"bad header:", "message:{}"}},
      {"Content-Length: 2\r\nContent-Type: a; charset=latin1\r\n\r\n{}" + good,
       {"bad header:", "message:{}"}},
      {"garbage without a colon\r\n" + good, {"bad header:", "message:{}"}},
      {std::string(10000, 'z') + good, {"bad header:", "message:{}"}},
      {"Content-Length: 5000\r\n\r\n" + std::string(5000, ' ') + good,
       {"too large:5000", "message:{}"}},
      {"Content-Length: 99999999999999999999\r\n\r\n" + good, {"bad header:", "message:{}"}},
      // Cut short by the end of the input.
      {good + "Content-Length: 10\r\n\r\n{}", {"message:{}"}},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(FramesOf(input, 3), expected) << input.substr(0, 60);
    // The two sizes reach different branches. For the 10000 letters, small pieces exceed the limit
    // of 4096 before any line end is seen, while one large piece shows the line end and the length
    // is checked from there.
    EXPECT_EQ(FramesOf(input, 65536), expected) << input.substr(0, 60);
  }
}

TEST(MessageReaderTest, EndsWhenTheChannelFails) {
  MemoryChannel channel(Framed("{}") + Framed("[]"), 4);
  channel.FailReadsFrom(3);
  MessageReader reader(channel, 100);
  EXPECT_EQ(reader.Next().What, Frame::Kind::End);
  // The end must last: asking again gives End, not a bad header made of the bytes left over.
  EXPECT_EQ(reader.Next().What, Frame::Kind::End);
}

}  // namespace
}  // namespace lsp
