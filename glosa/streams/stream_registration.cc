/*
 * Keeps registrations in a vector and finds them by scanning from the front. Registering runs both
 * lookups first, so an id or a type has at most one entry.
 */
#include "glosa/streams/stream_registration.h"

#include <algorithm>
#include <utility>

#include "glosa/host/halt.h"

namespace glosa {

void StreamRegistry::RegisterStreamType(StreamRegistration registration) {
  if (registration.TypeId == 0 || FindById(registration.TypeId) != nullptr ||
      FindByType(registration.Type) != nullptr) {
    RunError(InvalidRegistrationCode, "RegisterStreamType");
  }
  Registrations.push_back(std::move(registration));
}

const StreamRegistration* StreamRegistry::FindByType(std::type_index type) const {
  const auto found = std::find_if(Registrations.begin(), Registrations.end(),
                                  [type](const auto& entry) { return entry.Type == type; });
  // The pointer leads into the vector, so it holds only until a later registration, which may move
  // the entries.
  return found == Registrations.end() ? nullptr : &*found;
}

const StreamRegistration* StreamRegistry::FindById(uint16_t typeId) const {
  const auto found = std::find_if(Registrations.begin(), Registrations.end(),
                                  [typeId](const auto& entry) { return entry.TypeId == typeId; });
  return found == Registrations.end() ? nullptr : &*found;
}

}  // namespace glosa
