#ifndef LSP_PROTOCOL_JSON_RPC_H
#define LSP_PROTOCOL_JSON_RPC_H

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "lsp/protocol/message_reader.h"

namespace lsp {

using Json = nlohmann::json;

// The error codes of JSON-RPC and of the Language Server Protocol.
namespace error_code {
inline constexpr int ParseError = -32700;
inline constexpr int InvalidRequest = -32600;
inline constexpr int MethodNotFound = -32601;
inline constexpr int InvalidParams = -32602;
inline constexpr int InternalError = -32603;
inline constexpr int ServerNotInitialized = -32002;
inline constexpr int RequestFailed = -32803;
inline constexpr int ContentModified = -32801;
inline constexpr int RequestCancelled = -32800;
}  // namespace error_code

// A refusal, answered as the request's error.
struct ResponseError {
  int Code = error_code::InternalError;
  std::string Message;
};

// What a message of the client is, once its content is JSON.
struct Incoming {
  enum class Kind { Request, Notification, Response };
  Kind What = Kind::Notification;
  std::string Method;
  // A number or a string; null where the message has none or it cannot
  // be read.
  Json Id;
  Json Params;
};

// The message the content holds, or the error to answer it with (with
// Incoming's id where one could be read, null otherwise).
std::variant<Incoming, std::pair<Json, ResponseError>> ReadIncoming(std::string_view content);
// The same, read as the bytes come.
std::variant<Incoming, std::pair<Json, ResponseError>> ReadIncoming(ContentBytes first,
                                                                    ContentBytes last);

std::string ResultMessage(const Json& id, const Json& result);
std::string ErrorMessage(const Json& id, const ResponseError& error);
std::string NotificationMessage(std::string_view method, const Json& params);

// The content with the base protocol's header before it.
std::string Framed(std::string_view content);

}  // namespace lsp

#endif
