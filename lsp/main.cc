#include <unistd.h>

#include <csignal>

#include "lsp/host/fd_channel.h"
#include "lsp/server/command_line.h"
#include "lsp/server/server.h"

int main(int argc, char** argv) {
  // A client that goes away is seen as a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  lsp::FdChannel channel(STDIN_FILENO, STDOUT_FILENO);
  lsp::FdChannel errors(-1, STDERR_FILENO);
  return lsp::RunServer(channel, errors, {argv + 1, argv + argc});
}
