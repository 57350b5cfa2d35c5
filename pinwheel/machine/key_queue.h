#ifndef PINWHEEL_MACHINE_KEY_QUEUE_H
#define PINWHEEL_MACHINE_KEY_QUEUE_H

#include <cstdint>
#include <deque>

namespace pinwheel {

// The keyboard type-ahead as DOS reads it, one byte at a time. Keys without
// a character (function and cursor keys) queue two bytes: 00h and the scan
// code. Ctrl-C and Ctrl-Break do not queue: they raise a break request.
class KeyQueue {
 public:
  void PushKey(std::uint8_t character) { Bytes.push_back(character); }
  void PushExtendedKey(std::uint8_t scanCode);
  void RequestBreak() { BreakRequested = true; }

  bool Empty() const { return Bytes.empty(); }
  std::size_t Size() const { return Bytes.size(); }
  std::uint8_t Front() const { return Bytes.front(); }
  std::uint8_t Pop();
  bool TakeBreakRequest();

 private:
  std::deque<std::uint8_t> Bytes;
  bool BreakRequested = false;
};

}  // namespace pinwheel

#endif
