#pragma once

#include <cstdint>
#include <deque>

namespace pinwheel {

// The keyboard type-ahead as DOS reads it, one byte at a time. Keys without
// a character (function and cursor keys) queue two bytes: 00h and the scan
// code. Ctrl-C and Ctrl-Break do not queue: they raise a break request.
class KeyQueue {
 public:
  void PushKey(std::uint8_t character) { Bytes_.push_back(character); }
  void PushExtendedKey(std::uint8_t scanCode);
  void RequestBreak() { BreakRequested_ = true; }

  bool Empty() const { return Bytes_.empty(); }
  std::size_t Size() const { return Bytes_.size(); }
  std::uint8_t Front() const { return Bytes_.front(); }
  std::uint8_t Pop();
  bool TakeBreakRequest();

 private:
  std::deque<std::uint8_t> Bytes_;
  bool BreakRequested_ = false;
};

}  // namespace pinwheel
