/*
 * Cuts the bytes read from a terminal into keys and puts them into the machine's key queue. The
 * first byte left decides: an escape takes its whole sequence along and is looked up in a table,
 * Ctrl-C asks for a break, and any other byte is one key. Nothing is kept between calls, so each
 * input is decoded on its own.
 */
#include "pinwheel/display/terminal_keys.h"

#include <array>
#include <cstdint>
#include <string>

#include "pinwheel/machine/key_codes.h"

namespace pinwheel {
namespace {

constexpr char Escape = EscapeKey;
constexpr char CtrlC = 0x03;
constexpr char Delete = 0x7F;

struct ExtendedKey {
  std::string_view Sequence;  // after the escape
  std::uint8_t ScanCode;
};

// Terminals differ in what they send, so a key may appear more than once: Home is "[H", "[1~" or
// "OH".
constexpr std::array<ExtendedKey, 26> ExtendedKeys{{
    {"[A", UpScanCode},    {"[B", DownScanCode},    {"[C", RightScanCode},
    {"[D", LeftScanCode},  {"[H", HomeScanCode},    {"[F", EndScanCode},
    {"[1~", HomeScanCode}, {"[2~", InsertScanCode}, {"[3~", DeleteScanCode},
    {"[4~", EndScanCode},  {"[5~", PageUpScanCode}, {"[6~", PageDownScanCode},
    {"OP", F1ScanCode},    {"OQ", F2ScanCode},      {"OR", F3ScanCode},
    {"OS", F4ScanCode},    {"[15~", F5ScanCode},    {"[17~", F6ScanCode},
    {"[18~", F7ScanCode},  {"[19~", F8ScanCode},    {"[20~", F9ScanCode},
    {"[21~", F10ScanCode}, {"[23~", F11ScanCode},   {"[24~", F12ScanCode},
    {"OH", HomeScanCode},  {"OF", EndScanCode},
}};

// The length of the escape sequence at the start of the input, the escape
// included: an introducer and parameters up to a final letter or tilde.
std::size_t EscapeSequenceLength(std::string_view input) {
  // An escape with no introducer behind it stands alone, and the byte after it is decoded as a key
  // of its own.
  if (input.size() < 2 || (input[1] != '[' && input[1] != 'O')) return 1;
  for (std::size_t i = 2; i < input.size(); ++i) {
    const char c = input[i];
    // In "\x1b[24~x" the digits are passed over and the tilde at index 4 ends the sequence, so the
    // length is 5 and the x remains.
    if ((c >= '0' && c <= '9') || c == ';') continue;
    return i + 1;
  }
  return input.size();
}

// An unknown sequence becomes a single escape key, so its parameters do not turn up as typed
// characters.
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
      // Terminals commonly send 7Fh for the backspace key, where DOS programs expect 08h.
      keys.PushKey(c == Delete ? BackspaceKey : static_cast<std::uint8_t>(c));
    }
    input.remove_prefix(used);
  }
}

}  // namespace pinwheel
