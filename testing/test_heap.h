#ifndef TESTING_TEST_HEAP_H
#define TESTING_TEST_HEAP_H

#include <cstddef>

// The heap of a test program, watched and failed on demand. Linking this
// replaces the global operator new, so only test programs link it.
namespace testing_support {

// Counts the allocations made while it lives, for tests of an exact
// allocation size or of a path that must not allocate. One at a time.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  int Count() const;
  std::size_t LastSize() const;
  // The most bytes that blocks taken while it lives held at once, as the
  // allocator counts them.
  std::size_t PeakBytes() const;
};

// While one lives, the nth allocation from its start throws std::bad_alloc,
// as when the heap is exhausted, and the others succeed. One at a time.
class AllocationFailure {
 public:
  explicit AllocationFailure(long nth);
  ~AllocationFailure();
  AllocationFailure(const AllocationFailure&) = delete;
  AllocationFailure& operator=(const AllocationFailure&) = delete;

  // True once the nth allocation has been refused.
  bool Happened() const;

  // While one lives, allocations are neither counted nor refused: for code
  // that stands for the operating system, which takes nothing from the
  // program's heap.
  class Outside {
   public:
    Outside();
    ~Outside();
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;
  };
};

// True when a leak check is built in (AddressSanitizer) and finds memory
// that nothing points to any more; the leaks are printed.
bool LeaksFound();

}  // namespace testing_support

#endif
