/*
 * Queues type-ahead bytes in order and keeps a break request as a flag, which taking it clears.
 */
#include "pinwheel/machine/key_queue.h"

namespace pinwheel {

void KeyQueue::PushExtendedKey(std::uint8_t scanCode) {
  Bytes.push_back(0x00);
  Bytes.push_back(scanCode);
}

// The queue must not be empty.
std::uint8_t KeyQueue::Pop() {
  const std::uint8_t byte = Bytes.front();
  Bytes.pop_front();
  return byte;
}

bool KeyQueue::TakeBreakRequest() {
  const bool requested = BreakRequested;
  BreakRequested = false;
  return requested;
}

}  // namespace pinwheel
