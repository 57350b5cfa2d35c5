/*
 * Supplies what streams share on top of their virtual operations: recording a failure, looking
 * ahead, and storing objects behind a 16-bit type id. PutObject and GetObject take the matching
 * Store or Load from a registry.
 */
#include "glosa/streams/stream.h"

#include <typeinfo>

#include "glosa/streams/little_endian.h"
#include "glosa/streams/stream_registration.h"

namespace glosa {

void Stream::Error(int16_t code, int16_t info) {
  Status = code;
  ErrorDetail = info;
}

std::string_view Stream::Peek() {
  const int32_t position = GetPosition();
  // A failing GetSize gives -1, which ends the peek too.
  if (Status != StatusOk || position >= GetSize()) return {};
  Read(&PeekedByte, 1);
  // Reading moved the position, so it is put back; either step may fail, hence the second status
  // check.
  Seek(position);
  if (Status != StatusOk) return {};
  return {&PeekedByte, 1};
}

void Stream::Skip(std::size_t count) {
  Seek(GetPosition() + static_cast<int32_t>(count));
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
  // A failed read delivers zeros, so a cut-off id also returns null below, with the failure left
  // in Status.
  const uint16_t typeId = ReadLittleEndian<uint16_t>(*this);
  if (typeId == 0) return nullptr;
  const StreamRegistration* registration = registry.FindById(typeId);
  if (registration == nullptr) {
    // Ids above 0x7FFF turn negative here: 0xFFFF is reported as -1.
    Error(StatusReadUnknownType, static_cast<int16_t>(typeId));
    return nullptr;
  }
  return registration->Load(*this);
}

}  // namespace glosa
