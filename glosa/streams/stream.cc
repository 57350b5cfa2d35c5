#include "glosa/streams/stream.h"

#include <typeinfo>

#include "glosa/streams/little_endian.h"
#include "glosa/streams/stream_registration.h"

namespace glosa {

void Stream::Error(int16_t code, int16_t info) {
  Status = code;
  ErrorDetail = info;
}

void Stream::PutObject(const StreamRegistry& registry, const Streamable* object) {
  if (Status != StatusOk) return;
  if (object == nullptr) {
    WriteLittleEndian<uint16_t>(*this, 0);
    return;
  }
  const StreamRegistration* registration = registry.FindByType(typeid(*object));
  if (registration == nullptr) {
    Error(StatusWriteUnknownType, 0);
    return;
  }
  WriteLittleEndian(*this, registration->TypeId);
  registration->Store(*object, *this);
}

std::unique_ptr<Streamable> Stream::GetObject(const StreamRegistry& registry) {
  if (Status != StatusOk) return nullptr;
  const uint16_t typeId = ReadLittleEndian<uint16_t>(*this);
  if (typeId == 0) return nullptr;
  const StreamRegistration* registration = registry.FindById(typeId);
  if (registration == nullptr) {
    Error(StatusReadUnknownType, static_cast<int16_t>(typeId));
    return nullptr;
  }
  return registration->Load(*this);
}

}  // namespace glosa
