/*
 * Frames each content and writes it under a lock; after one failed write, later sends are refused.
 */
#include "lsp/protocol/message_writer.h"

#include "lsp/protocol/json_rpc.h"

namespace lsp {

bool MessageWriter::Send(std::string_view content) {
  const std::string framed = Framed(content);
  const std::lock_guard lock(Lock);
  if (Failed.load()) return false;
  if (!Output.Write(framed)) Failed.store(true);
  return !Failed.load();
}

}  // namespace lsp
