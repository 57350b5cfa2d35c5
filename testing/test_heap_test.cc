/*
 * Exercises the replaced global operator new through Take and Give, with a probe or a planned
 * failure alive around the calls. The state behind those objects is global, so blocks in braces
 * end one before later checks run, and results are carried out in local variables.
 */
#include "testing/test_heap.h"

#include <gtest/gtest.h>

#include <new>

namespace testing_support {
namespace {

// The operator itself is called, as no compiler may leave such a call out;
// the checks come after the allocations, since a check may allocate too.
void* Take(std::size_t size) {
  return ::operator new(size);
}

void Give(void* block) {
  ::operator delete(block);
}

TEST(AllocationProbeTest, CountsTheAllocationsAndTheLastSize) {
  int count = 0;
  std::size_t size = 0;
  {
    AllocationProbe probe;
    Give(Take(40));
    Give(Take(12));
    count = probe.Count();
    size = probe.LastSize();
  }
  EXPECT_EQ(count, 2);
  EXPECT_EQ(size, 12u);
}

TEST(AllocationProbeTest, PeakBytesAreTheMostHeldAtOnce) {
  void* before = Take(1000);
  AllocationProbe probe;
  Give(before);
  void* first = Take(4000);
  void* second = Take(4000);
  Give(first);
  Give(second);
  Give(Take(6000));
  EXPECT_GE(probe.PeakBytes(), 8000u);
  EXPECT_LT(probe.PeakBytes(), 8200u);
}

TEST(AllocationFailureTest, RefusesTheNthAllocationAndNoOther) {
  bool refusedEarly = true;
  bool secondRefused = false;
  bool thirdTaken = false;
  {
    // The countdown goes from 2 to 1 at the first Take and to 0 at the second, which throws; at 0
    // it is idle, so the third succeeds.
    AllocationFailure failure(2);
    Give(Take(8));
    refusedEarly = failure.Happened();
    try {
      Give(Take(8));
    } catch (const std::bad_alloc&) {
      secondRefused = failure.Happened();
    }
    void* third = Take(8);
    thirdTaken = third != nullptr;
    Give(third);
  }
  EXPECT_FALSE(refusedEarly);
  EXPECT_TRUE(secondRefused);
  EXPECT_TRUE(thirdTaken);
}

TEST(AllocationFailureTest, AllocationsOutsideTheProgramAreNotCounted) {
  bool refused = false;
  {
    AllocationFailure failure(1);
    {
      // Leaves the countdown at 1, so the first Take after this block is the one refused.
      const AllocationFailure::Outside outside;
      Give(Take(8));
    }
    try {
      Give(Take(8));
    } catch (const std::bad_alloc&) {
      refused = failure.Happened();
    }
  }
  EXPECT_TRUE(refused);
}

TEST(AllocationFailureTest, NothingIsRefusedOnceItEnds) {
  { AllocationFailure failure(1000000); }
  Give(Take(1000));
}

}  // namespace
}  // namespace testing_support
