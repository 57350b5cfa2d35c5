#ifndef GLOSA_STREAMS_STREAM_REGISTRATION_H
#define GLOSA_STREAMS_STREAM_REGISTRATION_H

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "glosa/streams/stream.h"

namespace glosa {

// What a stream needs to write and rebuild objects of one type.
struct StreamRegistration {
  uint16_t TypeId = 0;
  std::type_index Type = typeid(void);
  std::function<std::unique_ptr<Streamable>(Stream&)> Load;
  std::function<void(const Streamable&, Stream&)> Store;
};

// The registrations of one run. A TypeId of 0, or one registered already,
// ends the run as a runtime failure (212).
class StreamRegistry {
 public:
  void RegisterStreamType(StreamRegistration registration);
  // Null when the type, or the id, was never registered.
  const StreamRegistration* FindByType(std::type_index type) const;
  const StreamRegistration* FindById(uint16_t typeId) const;

 private:
  std::vector<StreamRegistration> Registrations;
};

}  // namespace glosa

#endif
