#include "testing/test_heap.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TESTING_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESTING_LEAK_CHECK 1
#endif
#endif

#ifdef TESTING_LEAK_CHECK
#include <sanitizer/lsan_interface.h>

// A test of failing allocations is a test of leaks: the check stays on
// whatever the build's default. The name is the sanitizer runtime's own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
  return "detect_leaks=1";
}
#endif

namespace {

bool Watching = false;
int Allocations = 0;
std::size_t LastAllocationSize = 0;
// Of blocks taken while watching: freeing one taken before counts nothing.
long long HeldBytes = 0;
long long PeakHeldBytes = 0;

// Allocations until the refused one; 0 when none is to be refused.
long Countdown = 0;
bool Refused = false;
int OutsideDepth = 0;

void* Allocate(std::size_t size) {
  if (Watching) {
    ++Allocations;
    LastAllocationSize = size;
  }
  if (Countdown > 0 && OutsideDepth == 0 && --Countdown == 0) {
    Refused = true;
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    if (Watching) {
      HeldBytes += static_cast<long long>(malloc_usable_size(block));
      PeakHeldBytes = std::max(PeakHeldBytes, HeldBytes);
    }
    return block;
  }
  throw std::bad_alloc();
}

void Free(void* block) {
  if (Watching && block != nullptr) {
    HeldBytes = std::max(0LL, HeldBytes - static_cast<long long>(malloc_usable_size(block)));
  }
  std::free(block);
}

}  // namespace

// The replaced global allocation functions.
void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
// Replaced too, or a sanitizer's own would take blocks that these free.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* block) noexcept {
  Free(block);
}
void operator delete[](void* block) noexcept {
  Free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  Free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  Free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  Free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  Free(block);
}

namespace testing_support {

AllocationProbe::AllocationProbe() {
  Allocations = 0;
  LastAllocationSize = 0;
  HeldBytes = 0;
  PeakHeldBytes = 0;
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

std::size_t AllocationProbe::PeakBytes() const {
  return static_cast<std::size_t>(PeakHeldBytes);
}

AllocationFailure::AllocationFailure(long nth) {
  Refused = false;
  Countdown = nth;
}

AllocationFailure::~AllocationFailure() {
  Countdown = 0;
}

bool AllocationFailure::Happened() const {
  return Refused;
}

AllocationFailure::Outside::Outside() {
  ++OutsideDepth;
}

AllocationFailure::Outside::~Outside() {
  --OutsideDepth;
}

bool LeaksFound() {
#ifdef TESTING_LEAK_CHECK
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

}  // namespace testing_support
