#include "lsp/protocol/json_rpc.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace lsp {

namespace {

// Builds the value as the library's own parser does, but moves each string
// out of the parser where that one copies it: a document's text, the bulk
// of the largest messages, is then held once and not twice.
constexpr std::size_t MaxDepth = 256;

class MovingBuilder final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& name) override {
    Pending = &(*Stack.back())[std::move(name)];
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

  Json Root = Json(Json::value_t::discarded);

 private:
  // Where the next value goes: the root, the array being read, or the
  // object's member whose key came last. A container on the stack never
  // moves while its own values are read.
  Json* Place(Json value) {
    if (Stack.empty()) {
      Root = std::move(value);
      return &Root;
    }
    Json& container = *Stack.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *Pending = std::move(value);
    return Pending;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  // Deeper content than a client ever sends is refused: parsing and
  // destroying a value need no recursion, but using one may.
  bool Open(Json container) {
    if (Stack.size() >= MaxDepth) return false;
    Stack.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    Stack.pop_back();
    return true;
  }

  std::vector<Json*> Stack;
  Json* Pending = nullptr;
};

Json Parsed(std::string_view content) {
  MovingBuilder builder;
  if (!Json::sax_parse(content, &builder)) return Json(Json::value_t::discarded);
  return std::move(builder.Root);
}

Json Parsed(ContentBytes first, ContentBytes last) {
  MovingBuilder builder;
  if (!Json::sax_parse(first, last, &builder)) return Json(Json::value_t::discarded);
  return std::move(builder.Root);
}

std::variant<Incoming, std::pair<Json, ResponseError>> Validated(Json message);

bool IsId(const Json& id) {
  return id.is_string() || id.is_number_integer() || id.is_number_unsigned();
}

// Text that cannot be UTF-8 is shown with U+FFFD rather than refused.
std::string Dumped(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::variant<Incoming, std::pair<Json, ResponseError>> ReadIncoming(std::string_view content) {
  return Validated(Parsed(content));
}

std::variant<Incoming, std::pair<Json, ResponseError>> ReadIncoming(ContentBytes first,
                                                                    ContentBytes last) {
  return Validated(Parsed(first, last));
}

namespace {

std::variant<Incoming, std::pair<Json, ResponseError>> Validated(Json message) {
  const auto refuse = [](Json id, int code, std::string text) {
    return std::pair<Json, ResponseError>(std::move(id), ResponseError{code, std::move(text)});
  };
  if (message.is_discarded()) {
    return refuse(nullptr, error_code::ParseError, "not JSON, or nested too deeply");
  }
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

}  // namespace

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
