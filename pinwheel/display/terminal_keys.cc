#include "display/terminal_keys.h"

#include <array>
#include <cstdint>
#include <string>

namespace pinwheel {
namespace {

constexpr char Escape = 0x1B;
constexpr char CtrlC = 0x03;
constexpr char Delete = 0x7F;
constexpr std::uint8_t Backspace = 0x08;

struct ExtendedKey {
  std::string_view Sequence;  // after the escape
  std::uint8_t ScanCode;
};

constexpr std::array<ExtendedKey, 26> ExtendedKeys{{
    {"[A", 0x48},   {"[B", 0x50},   {"[C", 0x4D},   {"[D", 0x4B},   {"[H", 0x47},   {"[F", 0x4F},
    {"[1~", 0x47},  {"[2~", 0x52},  {"[3~", 0x53},  {"[4~", 0x4F},  {"[5~", 0x49},  {"[6~", 0x51},
    {"OP", 0x3B},   {"OQ", 0x3C},   {"OR", 0x3D},   {"OS", 0x3E},   {"[15~", 0x3F}, {"[17~", 0x40},
    {"[18~", 0x41}, {"[19~", 0x42}, {"[20~", 0x43}, {"[21~", 0x44}, {"[23~", 0x85}, {"[24~", 0x86},
    {"OH", 0x47},   {"OF", 0x4F},
}};

// The length of the escape sequence at the start of the input, the escape
// included: an introducer and parameters up to a final letter or tilde.
std::size_t EscapeSequenceLength(std::string_view input) {
  if (input.size() < 2 || (input[1] != '[' && input[1] != 'O')) return 1;
  for (std::size_t i = 2; i < input.size(); ++i) {
    const char c = input[i];
    if ((c >= '0' && c <= '9') || c == ';') continue;
    return i + 1;
  }
  return input.size();
}

void PushEscapeSequence(std::string_view sequence, KeyQueue& keys) {
  for (const ExtendedKey& key : ExtendedKeys) {
    if (sequence.substr(1) == key.Sequence) return keys.PushExtendedKey(key.ScanCode);
  }
  keys.PushKey(Escape);
}

}  // namespace

void DecodeTerminalKeys(std::string_view input, KeyQueue& keys) {
  while (!input.empty()) {
    const char c = input.front();
    std::size_t used = 1;
    if (c == Escape) {
      used = EscapeSequenceLength(input);
      PushEscapeSequence(input.substr(0, used), keys);
    } else if (c == CtrlC) {
      keys.RequestBreak();
    } else {
      keys.PushKey(c == Delete ? Backspace : static_cast<std::uint8_t>(c));
    }
    input.remove_prefix(used);
  }
}

}  // namespace pinwheel
