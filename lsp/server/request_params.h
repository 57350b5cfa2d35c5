#ifndef LSP_SERVER_REQUEST_PARAMS_H
#define LSP_SERVER_REQUEST_PARAMS_H

#include <cstddef>
#include <string>
#include <string_view>

#include "lsp/protocol/json_rpc.h"

namespace lsp {

// The fields of a message's params, each checked for its type: a field that
// is missing or of another type throws the protocol's InvalidParams error,
// which the server answers.
const Json& ObjectField(const Json& object, std::string_view name);
const Json& ArrayField(const Json& object, std::string_view name);
std::string StringField(const Json& object, std::string_view name);
std::size_t UnsignedField(const Json& object, std::string_view name);
int64_t IntegerField(const Json& object, std::string_view name);
// Moves the string out of the message rather than copying it: a document's
// text.
std::string TakeStringField(Json& object, std::string_view name);
// The field when present, else nothing.
const Json* OptionalField(const Json& object, std::string_view name);

[[noreturn]] void RefuseParams(std::string message);

}  // namespace lsp

#endif
