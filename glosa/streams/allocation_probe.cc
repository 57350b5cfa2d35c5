/*
 * Replaces the global allocation operators with ones built on malloc and free, which record calls
 * in file-level counters while a probe has switched watching on.
 */
#include "glosa/streams/allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

bool Watching = false;
int Allocations = 0;
std::size_t LastAllocationSize = 0;

void* Allocate(std::size_t size) {
  if (Watching) {
    ++Allocations;
    LastAllocationSize = size;
  }
  // malloc may return null for zero bytes, which would look like a failure here, so one byte is
  // requested; the recorded size stays 0.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

// The replaced global allocation functions: the only way to see every
// allocation without touching the code under test.
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}

namespace glosa {

AllocationProbe::AllocationProbe() {
  // The counters are shared, so each probe clears them before watching starts.
  Allocations = 0;
  LastAllocationSize = 0;
  Watching = true;
}

AllocationProbe::~AllocationProbe() {
  Watching = false;
}

int AllocationProbe::Count() const {
  return Allocations;
}

std::size_t AllocationProbe::LastSize() const {
  return LastAllocationSize;
}

}  // namespace glosa
