#include "testing/test_heap.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace testing_support {
namespace {

// The checks come after the allocations, which are all kept so that none is
// optimised away: a check may allocate too. The block is taken by a direct
// call of operator new: a compiler may drop a new-expression whose block is
// never used, but not a call.
TEST(AllocationProbeTest, CountsTheAllocationsAndTheLastSize) {
  void* block = nullptr;
  int count = 0;
  std::size_t lastSize = 0;
  {
    AllocationProbe probe;
    block = ::operator new(40);
    count = probe.Count();
    lastSize = probe.LastSize();
  }
  ::operator delete(block);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(lastSize, 40u);
}

TEST(AllocationFailureTest, RefusesTheNthAllocationAndNoOther) {
  std::unique_ptr<int> first;
  std::unique_ptr<int> second;
  std::unique_ptr<int> third;
  bool refusedEarly = true;
  bool secondRefused = false;
  {
    AllocationFailure failure(2);
    first = std::make_unique<int>(1);
    refusedEarly = failure.Happened();
    try {
      second = std::make_unique<int>(2);
    } catch (const std::bad_alloc&) {
      secondRefused = failure.Happened();
    }
    third = std::make_unique<int>(3);
  }
  EXPECT_FALSE(refusedEarly);
  EXPECT_TRUE(secondRefused);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(*first + *third, 4);
}

TEST(AllocationFailureTest, AllocationsOutsideTheProgramAreNotCounted) {
  std::unique_ptr<int> system;
  std::unique_ptr<int[]> program;
  bool refused = false;
  {
    AllocationFailure failure(1);
    {
      const AllocationFailure::Outside outside;
      system = std::make_unique<int>(1);
    }
    try {
      program = std::make_unique<int[]>(8);
    } catch (const std::bad_alloc&) {
      refused = failure.Happened();
    }
  }
  EXPECT_NE(system, nullptr);
  EXPECT_EQ(program, nullptr);
  EXPECT_TRUE(refused);
}

TEST(AllocationFailureTest, NothingIsRefusedOnceItEnds) {
  { AllocationFailure failure(1000000); }
  const auto block = std::make_unique<int[]>(1000);
  EXPECT_NE(block, nullptr);
}

}  // namespace
}  // namespace testing_support
