#include "testing/test_heap.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// One compiler announces AddressSanitizer by this macro, another through __has_feature below.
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

// Allocations until the refused one; 0 when none is to be refused.
long Countdown = 0;
bool Refused = false;
// A depth rather than a flag, so nested Outside objects work.
int OutsideDepth = 0;

void* Allocate(std::size_t size) {
  if (Watching) {
    ++Allocations;
    LastAllocationSize = size;
  }
  // The order of the tests matters: inside Outside the countdown is not touched. With a start of
  // 2, the first allocation leaves 1, the second reaches 0 and is refused, and at 0 all later ones
  // pass.
  if (Countdown > 0 && OutsideDepth == 0 && --Countdown == 0) {
    Refused = true;
    throw std::bad_alloc();
  }
  // malloc may return null for size 0, which would look like exhaustion, while operator new must
  // return a real pointer.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

// The replaced global allocation functions; the nothrow forms call these.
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

namespace testing_support {

AllocationProbe::AllocationProbe() {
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

AllocationFailure::AllocationFailure(long nth) {
  Refused = false;
  Countdown = nth;
}

AllocationFailure::~AllocationFailure() {
  // Disarms a countdown that was never reached; Refused keeps its value until the next object
  // resets it.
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
