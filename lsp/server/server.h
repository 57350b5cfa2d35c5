#ifndef LSP_SERVER_SERVER_H
#define LSP_SERVER_SERVER_H

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "glosa/diagnostics/message.h"
#include "lsp/document/position_encoding.h"
#include "lsp/host/channel.h"
#include "lsp/protocol/json_rpc.h"
#include "lsp/protocol/message_reader.h"
#include "lsp/protocol/message_writer.h"
#include "lsp/server/open_document.h"

namespace lsp {

struct ServerOptions {
  glosa::Language Words = glosa::Language::French;
  // The largest message taken; a larger one is refused and read past.
  std::size_t MaxMessage = std::size_t{64} << 20;
};

// The language server: one thread reads the client's messages and hands
// them on; another answers them in order and checks the open sources
// whenever no message waits. A message that comes while a check runs stops
// the check, which starts again on the newest text once the messages that
// wait are handled.
class Server {
 public:
  Server(Channel& channel, ServerOptions options);

  // Until exit, or the end of the input; the exit code: 0 after shutdown
  // and exit, 1 otherwise.
  int Run();

 private:
  void ReadMessages();
  void Refuse(const Json& id, const ResponseError& error);
  void Work();
  // The next message, or none once the input has ended and nothing waits
  // or a check of a stale source is due.
  std::optional<Incoming> NextMessage();
  void Handle(Incoming& message);
  Json Answer(const std::string& method, const Json& params);
  void Notice(const std::string& method, Json& params);
  Json Initialize(const Json& params);

  void Open(Json& params);
  void Change(Json& params);
  void Close(const Json& params);
  OpenDocument& DocumentOf(const Json& params);
  // Compiles a stale source; false when a message came meanwhile.
  bool Check(OpenDocument& document, bool cancellable);
  void CheckStaleDocuments();
  DocumentView ViewOf(OpenDocument& document);
  void Publish(const DocumentView& view);

  ServerOptions Options;
  MessageReader Reader;
  MessageWriter Writer;

  std::mutex Lock;
  std::condition_variable Wake;
  std::deque<Incoming> Waiting;
  std::set<std::string> Cancelled;
  bool InputEnded = false;
  // Set whenever a message comes; a check gives up on it.
  std::atomic<bool> MessageCame = false;

  // The worker's alone.
  bool Initialized = false;
  bool ShutDown = false;
  bool Exited = false;
  PositionEncoding Encoding = PositionEncoding::Utf16;
  std::map<std::string, OpenDocument> Documents;
};

}  // namespace lsp

#endif
