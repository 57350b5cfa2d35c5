#ifndef GLOSA_HELPFILE_REF_WRITER_H
#define GLOSA_HELPFILE_REF_WRITER_H

#include <cstdint>
#include <functional>

#include "glosa/streams/stream.h"

namespace glosa {

// The process-wide hook that may write each cross-reference's reference
// value while a topic is stored. A hook must write exactly two bytes.
using RefWriter = std::function<void(Stream&, uint16_t)>;

// The initial hook, DefaultRefWriter, is an empty function: under it topics
// store their references byte for byte.
const RefWriter& CurrentRefWriter();
bool IsDefaultRefWriter();
void InstallRefWriter(RefWriter writer);

// Puts the default hook back when it goes out of scope, so that no hook
// outlives the objects it refers to.
class RefWriterScope {
 public:
  RefWriterScope() = default;
  RefWriterScope(const RefWriterScope&) = delete;
  RefWriterScope& operator=(const RefWriterScope&) = delete;
  ~RefWriterScope() { InstallRefWriter(nullptr); }
};

}  // namespace glosa

#endif
