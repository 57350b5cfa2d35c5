/*
 * Runs the language server on two threads. The calling thread reads frames and queues their
 * messages; a worker takes them in order, answers them, and compiles stale documents while the
 * queue is empty. Waiting, MessageCame, InputEnded and Cancelled pass between the threads and
 * change under Lock, with Wake telling the worker of news. The documents and the session's state
 * belong to the worker, so handlers use them without the lock. A change only marks its document
 * stale: the compile follows when a request needs it or the worker is idle.
 */
#include "lsp/server/server.h"

#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "lsp/server/features.h"
#include "lsp/server/request_params.h"

namespace lsp {

namespace {

// The protocol's TextDocumentSyncKind.
constexpr int IncrementalSync = 2;

// The dumped form keeps ids of different types apart: the number 1 gives 1, the string gives "1"
// with its quotes. ReadMessages and Handle must both use it, or a cancelled id is not found.
std::string Dumped(const Json& id) {
  return id.dump();
}

// -1 marks a character that is no hexadecimal digit.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The file's name a document's URI ends in, as glosa would be given it.
std::string FileNameOf(std::string_view uri) {
  // The name is cut off before it is decoded, so an encoded slash (%2F) does not split it.
  const std::size_t slash = uri.find_last_of("/:");
  const std::string_view last = slash == std::string_view::npos ? uri : uri.substr(slash + 1);
  std::string name;
  for (std::size_t i = 0; i < last.size(); ++i) {
    // An escape needs two digits after it; a '%' without them stays as written.
    if (last[i] == '%' && i + 2 < last.size() && HexValue(last[i + 1]) >= 0 &&
        HexValue(last[i + 2]) >= 0) {
      // "my%20help" gives 2 * 16 + 0 = 32, a blank, and so "my help".
      name += static_cast<char>(HexValue(last[i + 1]) * 16 + HexValue(last[i + 2]));
      i += 2;
    } else {
      name += last[i];
    }
  }
  return name;
}

bool OffersUtf8(const Json& params) {
  const Json* capabilities = OptionalField(params, "capabilities");
  const Json* general = capabilities ? OptionalField(*capabilities, "general") : nullptr;
  const Json* encodings = general ? OptionalField(*general, "positionEncodings") : nullptr;
  // A client that leaves out any level of this path gets the protocol's default, UTF-16.
  if (encodings == nullptr || !encodings->is_array()) return false;
  for (const Json& encoding : *encodings) {
    if (encoding == "utf-8") return true;
  }
  return false;
}

// The client goes by this list, so it has to agree with the methods that Answer and Notice know.
Json Capabilities(PositionEncoding encoding) {
  return {
      {"positionEncoding", encoding == PositionEncoding::Utf8 ? "utf-8" : "utf-16"},
      {"textDocumentSync", {{"openClose", true}, {"change", IncrementalSync}}},
      {"documentSymbolProvider", true},
      {"workspaceSymbolProvider", true},
      {"definitionProvider", true},
      {"referencesProvider", true},
      {"documentHighlightProvider", true},
      {"completionProvider", {{"triggerCharacters", {"{", ":"}}}},
      {"hoverProvider", true},
      {"renameProvider", {{"prepareProvider", true}}},
      {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
      {"foldingRangeProvider", true},
      {"semanticTokensProvider", {{"legend", SemanticTokensLegend()}, {"full", true}}},
  };
}

}  // namespace

Server::Server(Channel& channel, ServerOptions options)
    : Options(options), Reader(channel, options.MaxMessage), Writer(channel) {}

int Server::Run() {
  std::thread worker([this] { Work(); });
  ReadMessages();
  {
    // Set under the lock, so that the worker cannot test its condition, miss this and then sleep
    // for good.
    const std::lock_guard lock(Lock);
    InputEnded = true;
  }
  Wake.notify_all();
  worker.join();
  // ShutDown is the worker's, so it is read only after the join. An end without a shutdown request
  // gives 1, as the protocol asks.
  return ShutDown ? 0 : 1;
}

void Server::ReadMessages() {
  for (;;) {
    Frame frame = Reader.Next();
    switch (frame.What) {
      case Frame::Kind::End:
        return;
      case Frame::Kind::TooLarge:
        // The id of a message that was not read is unknown, so the refusal carries null, and
        // reading goes on with the next frame.
        Refuse(nullptr, {error_code::InvalidRequest,
                         "a message of " + std::to_string(frame.Length) + " bytes, more than the " +
                             std::to_string(Options.MaxMessage) + " the server takes"});
        continue;
      case Frame::Kind::BadHeader:
        Refuse(nullptr, {error_code::ParseError, "a header without a length of UTF-8 content"});
        continue;
      case Frame::Kind::Message:
        break;
    }
    auto read = ReadIncoming(Reader.ContentBegin(), Reader.ContentEnd());
    if (read.index() == 1) {
      const auto& [id, error] = std::get<1>(read);
      Refuse(id, error);
      continue;
    }
    Incoming message = std::move(std::get<0>(read));
    // Responses from the client are dropped.
    if (message.What == Incoming::Kind::Response) continue;
    const bool notification = message.What == Incoming::Kind::Notification;
    // A cancellation is noted here and not queued: behind its request in the queue, it would come
    // only after the answer.
    if (notification && message.Method == "$/cancelRequest") {
      const Json* id = OptionalField(message.Params, "id");
      if (id != nullptr) {
        const std::lock_guard lock(Lock);
        Cancelled.insert(Dumped(*id));
      }
      continue;
    }
    // Worked out now, since the message is moved into the queue below.
    const bool exit = notification && message.Method == "exit";
    {
      const std::lock_guard lock(Lock);
      Waiting.push_back(std::move(message));
      // Set together with the push, so that a background compile can stop for the new message.
      MessageCame = true;
    }
    Wake.notify_one();
    // Nothing after exit is read; the worker still handles what was queued before it.
    if (exit) return;
  }
}

void Server::Refuse(const Json& id, const ResponseError& error) {
  Writer.Send(ErrorMessage(id, error));
}

void Server::Work() {
  while (std::optional<Incoming> message = NextMessage()) {
    Handle(*message);
    // Ends the worker after exit, or once answers can no longer be written.
    if (Exited || Writer.Broken()) return;
  }
}

std::optional<Incoming> Server::NextMessage() {
  const auto stale = [this] {
    for (const auto& [uri, document] : Documents) {
      if (document.Stale) return true;
    }
    return false;
  };
  for (;;) {
    {
      std::unique_lock lock(Lock);
      // Wakes for a message, for the end of the input, or at once when a document waits for its
      // compile.
      Wake.wait(lock, [&] { return !Waiting.empty() || InputEnded || stale(); });
      // Messages go before stale documents, and those still queued when the input ends are handled
      // too.
      if (!Waiting.empty()) {
        Incoming message = std::move(Waiting.front());
        Waiting.pop_front();
        // Cleared only with the last message: while others wait, a background compile should still
        // give way.
        if (Waiting.empty()) MessageCame = false;
        return message;
      }
      // With no message and nothing stale, only the end of the input can have ended the wait.
      if (!stale()) return std::nullopt;
    }
    // Runs without the lock, so that the reader can queue messages during a compile.
    CheckStaleDocuments();
  }
}

void Server::Handle(Incoming& message) {
  if (message.What == Incoming::Kind::Notification) {
    try {
      Notice(message.Method, message.Params);
    } catch (const ResponseError& error) {
      // A notification has no answer: the client's log tells what went wrong.
      Writer.Send(NotificationMessage(
          "window/logMessage", {{"type", 1}, {"message", message.Method + ": " + error.Message}}));
    }
    return;
  }
  bool cancelled = false;
  {
    const std::lock_guard lock(Lock);
    // Erasing both tests and forgets the id. This is the one look at it, so a cancellation that
    // comes after the answer has begun does not stop it.
    cancelled = Cancelled.erase(Dumped(message.Id)) > 0;
  }
  try {
    if (cancelled) throw ResponseError{error_code::RequestCancelled, "cancelled"};
    // Before initialize, the encoding of positions is not agreed yet.
    if (!Initialized && message.Method != "initialize") {
      throw ResponseError{error_code::ServerNotInitialized, "initialize comes first"};
    }
    if (ShutDown) throw ResponseError{error_code::InvalidRequest, "the server is shut down"};
    Writer.Send(ResultMessage(message.Id, Answer(message.Method, message.Params)));
  } catch (const ResponseError& error) {
    Refuse(message.Id, error);
  } catch (const Json::exception& error) {
    // A JSON access of the wrong type inside a feature is answered as the client's error, and the
    // worker goes on.
    Refuse(message.Id, {error_code::InvalidParams, error.what()});
  } catch (const std::bad_alloc&) {
    Refuse(message.Id, {error_code::InternalError, "out of memory"});
  }
}

Json Server::Answer(const std::string& method, const Json& params) {
  if (method == "initialize") return Initialize(params);
  if (method == "shutdown") {
    // The worker keeps running: later requests are refused until exit ends it.
    ShutDown = true;
    return nullptr;
  }
  if (method == "workspace/symbol") {
    std::vector<DocumentView> views;
    for (auto& [uri, document] : Documents) {
      // Check comes before ViewOf, because a view dereferences Model, which a stale document
      // lacks. It is not cancellable here, as the answer needs every model.
      Check(document, false);
      views.push_back(ViewOf(document));
    }
    return WorkspaceSymbols(views, params);
  }
  using Feature = Json (*)(const DocumentView&, const Json&);
  static const std::map<std::string, Feature, std::less<>> features = {
      {"textDocument/definition", GoToDefinition},
      {"textDocument/references", FindReferences},
      {"textDocument/documentHighlight", DocumentHighlights},
      {"textDocument/completion", Completion},
      {"textDocument/hover", Hover},
      {"textDocument/prepareRename", PrepareRename},
      {"textDocument/rename", Rename},
      {"textDocument/codeAction", CodeActions},
      {"textDocument/documentSymbol",
       [](const DocumentView& view, const Json&) { return DocumentSymbols(view); }},
      {"textDocument/foldingRange",
       [](const DocumentView& view, const Json&) { return FoldingRanges(view); }},
      {"textDocument/semanticTokens/full",
       [](const DocumentView& view, const Json&) { return SemanticTokens(view); }},
  };
  const auto feature = features.find(method);
  // Tested before the document is looked up, so an unknown method gets its own error whatever its
  // params are.
  if (feature == features.end()) {
    throw ResponseError{error_code::MethodNotFound, "no method " + method};
  }
  OpenDocument& document = DocumentOf(params);
  Check(document, false);
  return feature->second(ViewOf(document), params);
}

Json Server::Initialize(const Json& params) {
  if (Initialized) throw ResponseError{error_code::InvalidRequest, "initialize comes once"};
  if (!params.is_object()) RefuseParams("initialize takes an object");
  // Set only after the params are checked, so a refused initialize can be sent again.
  Initialized = true;
  Encoding = OffersUtf8(params) ? PositionEncoding::Utf8 : PositionEncoding::Utf16;
  return {{"capabilities", Capabilities(Encoding)},
          {"serverInfo", {{"name", "glosa-lsp"}, {"version", GLOSA_LSP_VERSION}}}};
}

void Server::Notice(const std::string& method, Json& params) {
  // Comes before the test below, so that exit works in any state.
  if (method == "exit") {
    Exited = true;
    return;
  }
  // Before initialize and after shutdown, notifications are dropped.
  if (!Initialized || ShutDown) return;
  if (method == "textDocument/didOpen") {
    Open(params);
  } else if (method == "textDocument/didChange") {
    Change(params);
  } else if (method == "textDocument/didClose") {
    Close(params);
  }
}

void Server::Open(Json& params) {
  // Checked first, because operator[] on the next line would insert a null for a missing field.
  ObjectField(params, "textDocument");
  Json& item = params["textDocument"];
  const std::string uri = StringField(item, "uri");
  std::string text = TakeStringField(item, "text");
  // A version that is missing or no integer throws here, before anything is stored. The document
  // starts stale, which has the worker compile it and publish its findings.
  OpenDocument document{uri,
                        TextDocument(std::move(text), IntegerField(item, "version")),
                        {Options.Words, UnitFileFor(FileNameOf(uri))},
                        std::nullopt,
                        true};
  // Opening a URI that is already open replaces its document.
  Documents.insert_or_assign(uri, std::move(document));
}

void Server::Change(Json& params) {
  OpenDocument& document = DocumentOf(params);
  TextDocument& text = document.Text;
  // Marked before the params are read: if a later change is refused, the earlier ones have already
  // altered the text, and the old model must not be used for it.
  document.Stale = true;
  document.Model.reset();
  text.SetVersion(IntegerField(ObjectField(params, "textDocument"), "version"));
  ArrayField(params, "contentChanges");
  // The changes apply in order, each range counting in the text the one before it left: after "ab"
  // is inserted at 0:0, the old first character is at 0:2.
  for (Json& change : params["contentChanges"]) {
    std::string replacement = TakeStringField(change, "text");
    const Json* range = OptionalField(change, "range");
    // A change without a range carries the whole new text.
    if (range == nullptr) {
      text.ReplaceAll(std::move(replacement));
      continue;
    }
    const auto offset = [&](const char* name) {
      const Json& position = ObjectField(*range, name);
      const std::optional<std::size_t> at = text.OffsetOf(
          {UnsignedField(position, "line"), UnsignedField(position, "character")}, Encoding);
      if (!at) RefuseParams(std::string("the change's ") + name + " lies past the document's end");
      return *at;
    };
    // Both offsets are found before Replace alters the text they count in.
    const std::size_t start = offset("start");
    const std::size_t end = offset("end");
    if (end < start) RefuseParams("the change ends before it starts");
    text.Replace(start, end, replacement);
  }
}

void Server::Close(const Json& params) {
  const std::string uri = StringField(ObjectField(params, "textDocument"), "uri");
  // Closing a document that is not open does nothing; otherwise the empty list clears the findings
  // the client still shows.
  if (Documents.erase(uri) == 0) return;
  Writer.Send(NotificationMessage("textDocument/publishDiagnostics",
                                  {{"uri", uri}, {"diagnostics", Json::array()}}));
}

OpenDocument& Server::DocumentOf(const Json& params) {
  const std::string uri = StringField(ObjectField(params, "textDocument"), "uri");
  const auto found = Documents.find(uri);
  if (found == Documents.end()) RefuseParams("no open document " + uri);
  return found->second;
}

bool Server::Check(OpenDocument& document, bool cancellable) {
  if (!document.Stale) return true;
  std::optional<SourceModel> model =
      AnalyzeSource(document.Text, document.Options, cancellable ? &MessageCame : nullptr);
  // The analysis gave no model: the document stays stale and is compiled again later.
  if (!model) return false;
  document.Model = std::move(model);
  document.Stale = false;
  // Model is set by now, as ViewOf needs. Findings go out once for each finished compile.
  Publish(ViewOf(document));
  return true;
}

void Server::CheckStaleDocuments() {
  for (auto& [uri, document] : Documents) {
    // Stops at the first unfinished compile, so that NextMessage can take the waiting message; the
    // rest stay stale for the next idle time.
    if (!Check(document, true)) return;
  }
}

DocumentView Server::ViewOf(OpenDocument& document) {
  return DocumentView(document, Encoding, Options.Words);
}

void Server::Publish(const DocumentView& view) {
  Writer.Send(NotificationMessage("textDocument/publishDiagnostics", PublishedDiagnostics(view)));
}

}  // namespace lsp
