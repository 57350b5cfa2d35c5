/*
 * Decodes short inputs into a real key queue and compares the bytes that come out, in order.
 */
#include "pinwheel/display/terminal_keys.h"

#include <gtest/gtest.h>

#include <vector>

namespace pinwheel {
namespace {

std::vector<std::uint8_t> Decode(std::string_view input) {
  KeyQueue keys;
  DecodeTerminalKeys(input, keys);
  std::vector<std::uint8_t> bytes;
  while (!keys.Empty()) bytes.push_back(keys.Pop());
  return bytes;
}

TEST(TerminalKeysTest, CharactersPassAsTheyAre) {
  EXPECT_EQ(Decode("a\r "), (std::vector<std::uint8_t>{'a', 0x0D, ' '}));
  EXPECT_EQ(Decode("\x7f"), (std::vector<std::uint8_t>{0x08}));
}

TEST(TerminalKeysTest, CursorAndFunctionKeysBecomeTwoBytes) {
  EXPECT_EQ(Decode("\x1bOP"), (std::vector<std::uint8_t>{0x00, 0x3B}));
  // Two sequences and a character in one input show that each takes just its own bytes.
  EXPECT_EQ(Decode("\x1b[A\x1b[24~x"), (std::vector<std::uint8_t>{0x00, 0x48, 0x00, 0x86, 'x'}));
}

TEST(TerminalKeysTest, LoneAndUnknownEscapesAreTheEscapeKey) {
  EXPECT_EQ(Decode("\x1b"), (std::vector<std::uint8_t>{0x1B}));
  // The whole of "[99~" is swallowed with the escape, and the q behind it survives.
  EXPECT_EQ(Decode("\x1b[99~q"), (std::vector<std::uint8_t>{0x1B, 'q'}));
}

TEST(TerminalKeysTest, CtrlCIsABreakNotACharacter) {
  KeyQueue keys;
  DecodeTerminalKeys("\x03", keys);
  // The break is held apart from the queued keys, so a program reading characters never sees 03h.
  EXPECT_TRUE(keys.Empty());
  EXPECT_TRUE(keys.TakeBreakRequest());
}

}  // namespace
}  // namespace pinwheel
