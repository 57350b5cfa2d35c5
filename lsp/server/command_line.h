#ifndef LSP_SERVER_COMMAND_LINE_H
#define LSP_SERVER_COMMAND_LINE_H

#include <string>
#include <vector>

#include "lsp/host/channel.h"

namespace lsp {

// glosa-lsp [--lang=fr | --lang=en] [--stdio], or --help, or --version:
// serves the client on the channel until it says exit; --help and
// --version answer there instead, and a command line that means nothing is
// told on errors. The exit code: 0, 1 when the client ends without
// shutdown, 2 for a command line that means nothing.
int RunServer(Channel& channel, Channel& errors, const std::vector<std::string>& arguments);

}  // namespace lsp

#endif
