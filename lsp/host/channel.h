#ifndef LSP_HOST_CHANNEL_H
#define LSP_HOST_CHANNEL_H

#include <cstddef>
#include <string_view>

namespace lsp {

// The server's one way to the client: the bytes it reads and those it
// writes. Each call can fail; a channel that has failed stays failed.
class Channel {
 public:
  virtual ~Channel() = default;

  // Up to size bytes into buffer, waiting for at least one; 0 at the end of
  // the input or after a failure.
  virtual std::size_t Read(char* buffer, std::size_t size) = 0;
  // All the bytes, or false when the client can no longer be written to.
  virtual bool Write(std::string_view bytes) = 0;
};

}  // namespace lsp

#endif
