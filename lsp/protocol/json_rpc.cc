#include "lsp/protocol/json_rpc.h"

#include <cstddef>

namespace lsp {

namespace {

// Parsing builds and destroys its values without recursion, but any use of
// a value may recurse: deeper content than a client ever sends is refused
// before it is parsed.
constexpr std::size_t MaxDepth = 256;

bool NestsTooDeep(std::string_view content) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const char c = content[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > MaxDepth) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

bool IsId(const Json& id) {
  return id.is_string() || id.is_number_integer() || id.is_number_unsigned();
}

// Text that cannot be UTF-8 is shown with U+FFFD rather than refused.
std::string Dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::variant<Incoming, std::pair<Json, ResponseError>> ReadIncoming(std::string_view content) {
  const auto refuse = [](Json id, int code, std::string text) {
    return std::pair<Json, ResponseError>(std::move(id), ResponseError{code, std::move(text)});
  };
  if (NestsTooDeep(content)) return refuse(nullptr, error_code::ParseError, "nested too deeply");
  Json message = Json::parse(content, nullptr, false);
  if (message.is_discarded()) return refuse(nullptr, error_code::ParseError, "not JSON");
  if (!message.is_object()) {
    return refuse(nullptr, error_code::InvalidRequest, "a message is a JSON object");
  }
  const auto id = message.find("id");
  Json readId = id != message.end() && IsId(*id) ? *id : Json();
  const auto version = message.find("jsonrpc");
  if (version == message.end() || *version != "2.0") {
    return refuse(readId, error_code::InvalidRequest, "jsonrpc must be \"2.0\"");
  }
  const auto method = message.find("method");
  Incoming incoming;
  if (method == message.end()) {
    if (id == message.end() ||
        (message.find("result") == message.end() && message.find("error") == message.end())) {
      return refuse(readId, error_code::InvalidRequest, "neither a request nor a response");
    }
    incoming.What = Incoming::Kind::Response;
    incoming.Id = readId;
    return incoming;
  }
  if (!method->is_string())
    return refuse(readId, error_code::InvalidRequest, "method is no string");
  if (id != message.end() && !IsId(*id)) {
    return refuse(nullptr, error_code::InvalidRequest, "id is neither a number nor a string");
  }
  incoming.What = id == message.end() ? Incoming::Kind::Notification : Incoming::Kind::Request;
  incoming.Method = method->get<std::string>();
  incoming.Id = readId;
  const auto params = message.find("params");
  // A null params is taken for none, as some clients send it.
  if (params != message.end() && !params->is_null()) {
    if (!params->is_object() && !params->is_array()) {
      return refuse(readId, error_code::InvalidRequest, "params is neither an object nor an array");
    }
    incoming.Params = std::move(*params);
  }
  return incoming;
}

std::string ResultMessage(const Json& id, const Json& result) {
  return "{\"jsonrpc\":\"2.0\",\"id\":" + Dumped(id) + ",\"result\":" + Dumped(result) + "}";
}

std::string ErrorMessage(const Json& id, const ResponseError& error) {
  const Json body = {{"code", error.Code}, {"message", error.Message}};
  return "{\"jsonrpc\":\"2.0\",\"id\":" + Dumped(id) + ",\"error\":" + Dumped(body) + "}";
}

std::string NotificationMessage(std::string_view method, const Json& params) {
  return "{\"jsonrpc\":\"2.0\",\"method\":" + Dumped(std::string(method)) +
         ",\"params\":" + Dumped(params) + "}";
}

std::string Framed(std::string_view content) {
  std::string framed = "Content-Length: " + std::to_string(content.size()) + "\r\n\r\n";
  framed.append(content);
  return framed;
}

}  // namespace lsp
