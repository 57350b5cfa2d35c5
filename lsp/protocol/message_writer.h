#ifndef LSP_PROTOCOL_MESSAGE_WRITER_H
#define LSP_PROTOCOL_MESSAGE_WRITER_H

#include <atomic>
#include <mutex>
#include <string_view>

#include "lsp/host/channel.h"

namespace lsp {

// Writes whole messages to the client, one at a time from any thread.
class MessageWriter {
 public:
  explicit MessageWriter(Channel& output) : Output(output) {}

  // False once the client can no longer be written to.
  bool Send(std::string_view content);
  bool Broken() const { return Failed.load(); }

 private:
  Channel& Output;
  std::mutex Lock;
  std::atomic<bool> Failed = false;
};

}  // namespace lsp

#endif
