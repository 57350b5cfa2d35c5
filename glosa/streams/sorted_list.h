#ifndef GLOSA_STREAMS_SORTED_LIST_H
#define GLOSA_STREAMS_SORTED_LIST_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "glosa/host/halt.h"

namespace glosa {

// Error codes of a collection, reported as runtime failures 213 and 214.
inline constexpr int16_t ListIndexError = -1;
inline constexpr int16_t ListOverflow = -2;
inline constexpr int16_t MaxCollectionSize = 16380;

// A collection that keeps its items in ascending key order, with no two
// items of one key. It owns its items; destroying it releases them in index
// order. Derived lists say how keys compare and which key an item has.
template <typename Item, typename Key>
class SortedList {
 public:
  struct SearchResult {
    bool Found = false;
    // The matching item's index, or the place where the key belongs.
    int16_t Index = 0;
  };

  SortedList(int16_t capacity, int16_t growBy) : Capacity(capacity), GrowBy(growBy) {
    Items.reserve(capacity);
  }
  SortedList(const SortedList&) = delete;
  SortedList& operator=(const SortedList&) = delete;
  virtual ~SortedList() {
    for (Item* item : Items) delete item;
  }

  // Negative, 0 or positive as first is below, equal to or above second.
  virtual int Compare(const Key& first, const Key& second) const = 0;
  virtual Key ItemKey(const Item& item) const = 0;

  // Binary search by repeated halving.
  SearchResult Search(const Key& key) const {
    int low = 0;
    int high = Count();
    while (low < high) {
      const int middle = (low + high) / 2;
      if (Compare(ItemKey(*Items[middle]), key) < 0) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    const bool found = low < Count() && Compare(ItemKey(*Items[low]), key) == 0;
    return {found, static_cast<int16_t>(low)};
  }

  // Puts the item at its sorted place; an item whose key is present
  // already is left out (and released). Returns the item kept at that place.
  Item& Insert(std::unique_ptr<Item> item) {
    const SearchResult place = Search(ItemKey(*item));
    if (place.Found) return *Items[place.Index];
    AtIndex(place.Index, std::move(item));
    return *Items[place.Index];
  }

  Item& ItemAt(int16_t index) const {
    if (index < 0 || index >= Count()) Error(ListIndexError);
    return *Items[index];
  }

  template <typename Action>
  void ForEach(Action action) const {
    for (const auto& item : Items) action(*item);
  }

  int16_t Count() const { return static_cast<int16_t>(Items.size()); }

  int16_t Capacity;
  const int16_t GrowBy;

 private:
  [[noreturn]] static void Error(int16_t code) {
    RunError(code == ListIndexError ? CollectionIndexCode : CollectionOverflowCode, "SortedList");
  }

  void AtIndex(int16_t index, std::unique_ptr<Item> item) {
    if (index < 0 || index > Count()) Error(ListIndexError);
    if (Count() == Capacity) Grow();
    Items.insert(Items.begin() + index, item.get());
    item.release();
  }

  void Grow() {
    if (Capacity >= MaxCollectionSize) Error(ListOverflow);
    // The vector grows geometrically on its own: reserving each small step
    // would copy the items again at every step.
    Capacity = static_cast<int16_t>(std::min<int>(Capacity + GrowBy, MaxCollectionSize));
  }

  // Owned. Plain pointers, so that an insertion moves the ones after it as
  // one block of memory rather than one by one.
  std::vector<Item*> Items;
};

}  // namespace glosa

#endif
