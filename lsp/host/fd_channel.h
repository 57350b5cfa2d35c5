#ifndef LSP_HOST_FD_CHANNEL_H
#define LSP_HOST_FD_CHANNEL_H

#include "lsp/host/channel.h"

namespace lsp {

// A channel over two file descriptors: standard input and output as a
// client starts the server.
class FdChannel : public Channel {
 public:
  FdChannel(int input, int output) : Input(input), Output(output) {}

  std::size_t Read(char* buffer, std::size_t size) override;
  bool Write(std::string_view bytes) override;

 private:
  int Input;
  int Output;
};

}  // namespace lsp

#endif
