/*
 * Exercises the sorted list through a small derived list whose entries can log their key when
 * destroyed, which makes ownership visible. Add goes through Insert and so through Search; the
 * tests then compare key order, counts, capacity and the release log. A bad index or an overflow
 * is expected to end in a run error.
 */
#include "glosa/streams/sorted_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using testing_support::ExpectRunError;

// An item that notes its key in a log when it is released.
struct Entry {
  Entry(int key, int tag, std::vector<int>* releases) : Key(key), Tag(tag), Releases(releases) {}
  ~Entry() {
    if (Releases != nullptr) Releases->push_back(Key);
  }
  int Key;
  int Tag;
  std::vector<int>* Releases;
};

class EntryList : public SortedList<Entry, int> {
 public:
  using SortedList::SortedList;
  // Search needs only the sign; the small keys used here cannot overflow the difference.
  int Compare(const int& first, const int& second) const override { return first - second; }
  int ItemKey(const Entry& item) const override { return item.Key; }

  Entry& Add(int key, int tag = 0, std::vector<int>* releases = nullptr) {
    return Insert(std::make_unique<Entry>(key, tag, releases));
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    ForEach([&keys](const Entry& item) { keys.push_back(item.Key); });
    return keys;
  }
};

TEST(SortedListTest, KeepsItemsInKeyOrder) {
  EntryList list(4, 4);
  for (int key : {30, 10, 50, 20, 40, -5}) list.Add(key);
  EXPECT_EQ(list.Keys(), (std::vector<int>{-5, 10, 20, 30, 40, 50}));
  EXPECT_EQ(list.Count(), 6);
  EXPECT_EQ(list.ItemAt(0).Key, -5);
  EXPECT_EQ(list.ItemAt(5).Key, 50);
}

TEST(SortedListTest, LeavesOutAndReleasesAnItemWhoseKeyIsPresent) {
  std::vector<int> releases;
  // Declared after the log, so the list is destroyed first and its entry can still write there.
  EntryList list(4, 4);
  list.Add(7, 1, &releases);
  Entry& kept = list.Add(7, 2, &releases);
  EXPECT_EQ(kept.Tag, 1);
  EXPECT_EQ(&kept, &list.ItemAt(0));
  EXPECT_EQ(list.Count(), 1);
  // Insert destroyed the second entry, so the log holds one 7 while the first entry is still
  // alive.
  EXPECT_EQ(releases, std::vector<int>{7});
}

TEST(SortedListTest, SearchGivesTheMatchOrThePlaceWhereTheKeyBelongs) {
  EntryList empty(4, 4);
  EXPECT_FALSE(empty.Search(1).Found);
  EXPECT_EQ(empty.Search(1).Index, 0);

  EntryList list(4, 4);
  for (int key : {10, 20, 30}) list.Add(key);
  struct Case {
    int Key;
    bool Found;
    int16_t Index;
  };
  // For 15, the middle item 20 is not below it, so high becomes 1; then 10 is below it, so low
  // becomes 1. The loop ends at 20, which is no match.
  const Case cases[] = {{5, false, 0},  {10, true, 0}, {15, false, 1}, {20, true, 1},
                        {25, false, 2}, {30, true, 2}, {35, false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Key);
    const auto result = list.Search(c.Key);
    EXPECT_EQ(result.Found, c.Found);
    EXPECT_EQ(result.Index, c.Index);
  }
}

TEST(SortedListTest, ItemAtOutsideTheItemsIsACollectionIndexError) {
  EntryList list(4, 4);
  list.Add(1);
  list.Add(2);
  ExpectRunError(CollectionIndexCode, [&list] { list.ItemAt(-1); });
  ExpectRunError(CollectionIndexCode, [&list] { list.ItemAt(2); });
}

TEST(SortedListTest, AFullListGrowsByItsGrowthStep) {
  EntryList list(2, 3);
  // Capacity changes only when an insertion finds the list full: the third item takes it from 2 to
  // 5, the sixth from 5 to 8.
  const int16_t expected[] = {2, 2, 5, 5, 5, 8, 8};
  for (int key = 0; key < 7; ++key) {
    list.Add(key);
    EXPECT_EQ(list.Capacity, expected[key]) << "after " << key + 1 << " items";
  }
}

TEST(SortedListTest, GrowthStopsAtTheMostItemsAndTheNextItemOverflows) {
  // Starts at 16375, where a full step of 10 would pass 16380 and is cut to it.
  EntryList list(MaxCollectionSize - 5, 10);
  for (int key = 0; key < MaxCollectionSize; ++key) list.Add(key);
  EXPECT_EQ(list.Capacity, MaxCollectionSize);
  EXPECT_EQ(list.Count(), MaxCollectionSize);
  ExpectRunError(CollectionOverflowCode, [&list] { list.Add(-1); });
  EXPECT_EQ(list.Count(), MaxCollectionSize);
}

TEST(SortedListTest, DestroyingReleasesItemsInIndexOrder) {
  std::vector<int> releases;
  {
    EntryList list(4, 4);
    for (int key : {3, 1, 2}) list.Add(key, 0, &releases);
  }
  EXPECT_EQ(releases, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace glosa
