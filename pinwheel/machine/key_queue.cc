#include "machine/key_queue.h"

namespace pinwheel {

void KeyQueue::PushExtendedKey(std::uint8_t scanCode) {
  Bytes_.push_back(0x00);
  Bytes_.push_back(scanCode);
}

std::uint8_t KeyQueue::Pop() {
  const std::uint8_t byte = Bytes_.front();
  Bytes_.pop_front();
  return byte;
}

bool KeyQueue::TakeBreakRequest() {
  const bool requested = BreakRequested_;
  BreakRequested_ = false;
  return requested;
}

}  // namespace pinwheel
