#include "glosa/streams/stream.h"

#include <typeinfo>

#include "glosa/streams/stream_registration.h"

namespace glosa {

namespace {

void WriteTypeId(Stream& stream, uint16_t typeId) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(typeId & 0xFF), static_cast<uint8_t>(typeId >> 8)};
  stream.Write(bytes, sizeof bytes);
}

uint16_t ReadTypeId(Stream& stream) {
  uint8_t bytes[2];
  stream.Read(bytes, sizeof bytes);
  return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

}  // namespace

void Stream::Error(int16_t code, int16_t info) {
  Status = code;
  ErrorDetail = info;
}

void Stream::PutObject(const StreamRegistry& registry, const Streamable* object) {
  if (Status != StatusOk) return;
  if (object == nullptr) {
    WriteTypeId(*this, 0);
    return;
  }
  const StreamRegistration* registration = registry.FindByType(typeid(*object));
  if (registration == nullptr) {
    Error(StatusWriteUnknownType, 0);
    return;
  }
  WriteTypeId(*this, registration->TypeId);
  registration->Store(*object, *this);
}

std::unique_ptr<Streamable> Stream::GetObject(const StreamRegistry& registry) {
  if (Status != StatusOk) return nullptr;
  const uint16_t typeId = ReadTypeId(*this);
  if (typeId == 0) return nullptr;
  const StreamRegistration* registration = registry.FindById(typeId);
  if (registration == nullptr) {
    Error(StatusReadUnknownType, static_cast<int16_t>(typeId));
    return nullptr;
  }
  return registration->Load(*this);
}

}  // namespace glosa
