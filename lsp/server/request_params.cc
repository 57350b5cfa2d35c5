/*
 * Reads typed fields out of a message's JSON and throws InvalidParams for what is missing or of
 * the wrong type. The readers of required fields go through Field, which checks the object and the
 * name, and then test the type themselves; OptionalField reports absence with a null pointer
 * instead. A returned reference or pointer leads into the message and holds only while that part
 * of it stands.
 */
#include "lsp/server/request_params.h"

#include <limits>

namespace lsp {

namespace {

const Json& Field(const Json& object, std::string_view name) {
  if (!object.is_object()) RefuseParams("an object is expected where " + std::string(name) + " is");
  const auto found = object.find(name);
  if (found == object.end()) RefuseParams("missing " + std::string(name));
  return *found;
}

}  // namespace

void RefuseParams(std::string message) {
  throw ResponseError{error_code::InvalidParams, std::move(message)};
}

const Json& ObjectField(const Json& object, std::string_view name) {
  const Json& field = Field(object, name);
  if (!field.is_object()) RefuseParams(std::string(name) + " is no object");
  return field;
}

const Json& ArrayField(const Json& object, std::string_view name) {
  const Json& field = Field(object, name);
  if (!field.is_array()) RefuseParams(std::string(name) + " is no array");
  return field;
}

std::string StringField(const Json& object, std::string_view name) {
  const Json& field = Field(object, name);
  if (!field.is_string()) RefuseParams(std::string(name) + " is no string");
  return field.get<std::string>();
}

std::size_t UnsignedField(const Json& object, std::string_view name) {
  // 2147483647 passes, while -1, 2147483648 and 1.5 are refused.
  const Json& field = Field(object, name);
  // The protocol's uinteger: 0 to 2^31 - 1.
  if (!field.is_number_integer() || field.get<int64_t>() < 0 ||
      field.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
    RefuseParams(std::string(name) + " is no unsigned integer");
  }
  return field.get<std::size_t>();
}

std::string TakeStringField(Json& object, std::string_view name) {
  const Json& field = Field(object, name);
  if (!field.is_string()) RefuseParams(std::string(name) + " is no string");
  // Field has found the name, so operator[] inserts nothing. The message is left with a moved-from
  // string: take a text only once.
  return std::move(object[std::string(name)].get_ref<std::string&>());
}

int64_t IntegerField(const Json& object, std::string_view name) {
  const Json& field = Field(object, name);
  if (!field.is_number_integer()) RefuseParams(std::string(name) + " is no integer");
  return field.get<int64_t>();
}

const Json* OptionalField(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  // An explicit null counts as absent, so callers have one case to test.
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace lsp
