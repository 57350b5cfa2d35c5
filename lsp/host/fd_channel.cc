/*
 * Reads and writes a pair of POSIX descriptors, retrying calls that a signal interrupts.
 */
#include "lsp/host/fd_channel.h"

#include <unistd.h>

#include <cerrno>

namespace lsp {

std::size_t FdChannel::Read(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(Input, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) return 0;
  }
}

bool FdChannel::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(Output, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace lsp
