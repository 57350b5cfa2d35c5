#ifndef GLOSA_STREAMS_ALLOCATION_PROBE_H
#define GLOSA_STREAMS_ALLOCATION_PROBE_H

#include <cstddef>

namespace glosa {

// Counts the heap allocations made while it lives, for tests of an exact
// allocation size or of a path that must not allocate. One at a time.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  int Count() const;
  std::size_t LastSize() const;
};

}  // namespace glosa

#endif
