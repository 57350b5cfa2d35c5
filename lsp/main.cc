#include <malloc.h>
#include <unistd.h>

#include <csignal>

#include "lsp/host/fd_channel.h"
#include "lsp/server/command_line.h"
#include "lsp/server/server.h"

int main(int argc, char** argv) {
  // A document's text and the largest messages go back to the system once
  // freed: glibc would otherwise raise its threshold for that to the largest
  // block freed, and keep every later one. One arena for both threads, so
  // that what one frees the other can take.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 1);
  // A client that goes away is seen as a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
  lsp::FdChannel channel(STDIN_FILENO, STDOUT_FILENO);
  lsp::FdChannel errors(-1, STDERR_FILENO);
  return lsp::RunServer(channel, errors, {argv + 1, argv + argc});
}
