/*
 * Checks the bytes heap strings occupy and how many allocations they cost. A probe set up just
 * before a string is made counts that allocation and gives its size, which is compared with the
 * kept text plus one byte.
 */
#include "glosa/streams/heap_string.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/test_heap.h"

namespace glosa {
namespace {

using testing_support::AllocationProbe;

TEST(HeapStringTest, EmptyTextIsStoredAsNoStringWithoutAllocating) {
  AllocationProbe probe;
  const HeapString text = NewHeapString("");
  EXPECT_TRUE(text.IsNone());
  EXPECT_EQ(text.View(), "");
  EXPECT_EQ(probe.Count(), 0);
}

TEST(HeapStringTest, TakesExactlyTheLengthByteAndTheCharacters) {
  const std::string longest(255, 'x');
  const std::string tooLong = std::string(255, 'y') + "cut";
  struct Case {
    std::string Text;
    std::string Kept;
  };
  const Case cases[] = {
      {"A", "A"},
      {"Sommaire", "Sommaire"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
      {"Cr\x82\xFF", "Cr\x82\xFF"},
      {longest, longest},
      {tooLong, std::string(255, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.size());
    // Started after the trace is set up, so that the count of 1 covers the string alone.
    AllocationProbe probe;
    const HeapString text = NewHeapString(c.Text);
    EXPECT_EQ(probe.Count(), 1);
    EXPECT_EQ(probe.LastSize(), c.Kept.size() + 1);
    EXPECT_FALSE(text.IsNone());
    EXPECT_EQ(text.Str(), c.Kept);
    // The length byte lies right before the characters View points to; the cast keeps a length of
    // 255 from reading as negative.
    EXPECT_EQ(static_cast<uint8_t>(text.View().data()[-1]), c.Kept.size());
  }
}

TEST(HeapStringTest, FreeLeavesNoStringAndMayBeRepeated) {
  HeapString text = NewHeapString("Index");
  FreeHeapString(text);
  EXPECT_TRUE(text.IsNone());
  EXPECT_EQ(text.View(), "");
  FreeHeapString(text);
  EXPECT_TRUE(text.IsNone());
}

}  // namespace
}  // namespace glosa
