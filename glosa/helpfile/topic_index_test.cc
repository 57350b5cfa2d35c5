/*
 * Checks how the topic index grows, which bytes it is stored as and which contexts and counts it
 * refuses. Stored forms are compared with bytes written by hand or loaded again through the shared
 * helpers. Range violations must end the run with RangeErrorCode.
 */
#include "glosa/helpfile/topic_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "glosa/helpfile/helpfile_testing.h"
#include "glosa/host/halt.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using testing_support::ExpectRunError;

using namespace std::string_literals;

// NoTopic, -1, as it is stored in four bytes.
const std::string NoTopicEntry = "\xFF\xFF\xFF\xFF";

class TopicIndexTest : public ::testing::Test {
 protected:
  MemoryHost Host;
};

TEST_F(TopicIndexTest, EmptyIndexIsTwoZeroBytes) {
  EXPECT_EQ(StoredForm(Host, TopicIndex()), "\x00\x00"s);
}

TEST_F(TopicIndexTest, FirstPositionGivesTenEntriesTheOthersEmpty) {
  TopicIndex index;
  index.SetPosition(1, 12);

  // The count is 10 although one position was set: entry 0 is empty, entry 1 holds 12 and eight
  // empty entries follow.
  std::string expected = "\x0A\x00"s + NoTopicEntry + "\x0C\x00\x00\x00"s;
  for (int i = 0; i < 8; ++i) expected += NoTopicEntry;
  EXPECT_EQ(StoredForm(Host, index), expected);
}

TEST(TopicIndexGrowth, GrowsToTheNextMultipleOfTenKeepingOldEntries) {
  struct Case {
    std::vector<int16_t> Earlier;
    int16_t Context;
    uint16_t Count;
  };
  // Contexts 9 and 10 stand on either side of a growth step. The last two cases start from an
  // index that already has entries: 9 then 25 grows it from 10 to 30, while 29 then 3 needs no
  // growth.
  const Case cases[] = {{{}, 0, 10},  {{}, 1, 10},   {{}, 9, 10},
                        {{}, 10, 20}, {{9}, 25, 30}, {{29}, 3, 30}};
  for (const Case& growth : cases) {
    SCOPED_TRACE(growth.Context);
    TopicIndex index;
    // Earlier entries get 100 plus their context, which cannot be mistaken for the new value 7 or
    // for NoTopic.
    for (int16_t context : growth.Earlier) index.SetPosition(context, 100 + context);

    index.SetPosition(growth.Context, 7);

    ASSERT_EQ(index.EntryCount(), growth.Count);
    for (uint16_t i = 0; i < growth.Count; ++i) {
      const bool earlier = std::ranges::count(growth.Earlier, i) > 0;
      EXPECT_EQ(index.Position(i), i == growth.Context ? 7 : earlier ? 100 + i : NoTopic) << i;
    }
  }
}

TEST_F(TopicIndexTest, SettingAContextAgainReplacesItsPosition) {
  TopicIndex index;
  index.SetPosition(3, 100);

  index.SetPosition(3, 0x12345678);

  EXPECT_EQ(index.EntryCount(), 10);
  // Skips the two count bytes and three entries of four bytes each to reach entry 3.
  EXPECT_EQ(StoredForm(Host, index).substr(2 + 3 * 4, 4), "\x78\x56\x34\x12");
}

TEST_F(TopicIndexTest, HighestContextFillsTheWholeCapacity) {
  TopicIndex index;
  // 40000 (0x9C40) does not fit a signed 16-bit number, so a position cut to that width would come
  // back negative.
  index.SetPosition(MaxIndexContext, 40000);
  ASSERT_EQ(index.EntryCount(), 8190);

  const std::string stored = StoredForm(Host, index);
  ASSERT_EQ(stored.size(), 2u + 8190 * 4);
  // The count bytes FE 1F are 0x1FFE, or 8190.
  EXPECT_EQ(stored.substr(0, 2), "\xFE\x1F");
  EXPECT_EQ(stored.substr(stored.size() - 4), "\x40\x9C\x00\x00"s);
  auto loaded = LoadedFrom<TopicIndex>(Host, stored);
  EXPECT_EQ(loaded->EntryCount(), 8190);
  EXPECT_EQ(loaded->Position(8189), 40000);
  EXPECT_EQ(loaded->Position(8188), NoTopic);
}

TEST(TopicIndexRange, ContextsOutsideTheIndexAreRangeViolations) {
  // The first context above the limit, the first below zero and both ends of the 16-bit range.
  for (int16_t context : {int16_t{8190}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
    SCOPED_TRACE(context);
    TopicIndex index;
    ExpectRunError(RangeErrorCode, [&index, context] { index.SetPosition(context, 12); });
    // The range check comes before any growth, so a refused context adds no entries.
    EXPECT_EQ(index.EntryCount(), 0);
  }
}

TEST_F(TopicIndexTest, LoadOfCountZeroGivesAnEmptyIndex) {
  EXPECT_EQ(LoadedFrom<TopicIndex>(Host, "\x00\x00"s)->EntryCount(), 0);
}

TEST_F(TopicIndexTest, LoadGivesBackTheStoredEntries) {
  TopicIndex index;
  index.SetPosition(0, 12);
  index.SetPosition(5, 70000);
  index.SetPosition(12, 26);

  auto loaded = LoadedFrom<TopicIndex>(Host, StoredForm(Host, index));

  // Context 12 took the index from 10 to 20 entries, and the empty ones are loaded too.
  ASSERT_EQ(loaded->EntryCount(), 20);
  for (uint16_t i = 0; i < 20; ++i) EXPECT_EQ(loaded->Position(i), index.Position(i)) << i;
}

TEST_F(TopicIndexTest, LoadOfMoreEntriesThanTheCapacityIsARangeViolation) {
  ExpectRunError(RangeErrorCode, [this] {
    // FF 1F is 8191, one entry too many. The bytes for all of them are there, so only the count
    // can be the reason for the failure.
    LoadedFrom<TopicIndex>(Host, "\xFF\x1F"s + std::string(8191 * 4, '\xFF'));
  });
}

}  // namespace
}  // namespace glosa
