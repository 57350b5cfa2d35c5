/*
 * Serves reads from a fixed string and gathers writes in another, counting calls so that failures
 * begin at a chosen one.
 */
#include "lsp/host/memory_channel.h"

#include <algorithm>
#include <cstring>

namespace lsp {

std::size_t MemoryChannel::Read(char* buffer, std::size_t size) {
  ++Reads;
  // This call is already counted: with FirstFailedRead 3, two reads succeed.
  if (FirstFailedRead != 0 && Reads >= FirstFailedRead) return 0;
  const std::size_t count = std::min({size, Piece, Input.size() - Consumed});
  std::memcpy(buffer, Input.data() + Consumed, count);
  Consumed += count;
  return count;
}

bool MemoryChannel::Write(std::string_view bytes) {
  // Held because Output may copy Written from another thread.
  const std::lock_guard lock(OutputLock);
  ++Writes;
  if (FirstFailedWrite != 0 && Writes >= FirstFailedWrite) return false;
  Written.append(bytes);
  return true;
}

std::string MemoryChannel::Output() const {
  const std::lock_guard lock(OutputLock);
  return Written;
}

}  // namespace lsp
