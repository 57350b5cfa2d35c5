#ifndef GLOSAVIEW_READER_TOPIC_RECORDS_H
#define GLOSAVIEW_READER_TOPIC_RECORDS_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "glosaview/reader/topic.h"

namespace glosaview {

// A context number and the topic (its place in the file) it leads to.
struct TopicContext {
  uint32_t Topic = 0;
  uint16_t Context = 0;
};

// The topic records of a help file, in file order. The file's bytes are
// kept and each topic is decoded when it is asked for, so that the memory
// a file takes grows with its bytes and not with what they count: a
// record of six bytes costs four more.
class TopicRecords {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Topic;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = const Topic;

    Iterator(const TopicRecords& records, std::size_t topic) : Records(&records), At(topic) {}
    const Topic operator*() const { return (*Records)[At]; }
    Iterator& operator++() {
      ++At;
      return *this;
    }
    bool operator==(const Iterator& other) const { return At == other.At; }

   private:
    const TopicRecords* Records;
    std::size_t At;
  };

  TopicRecords() = default;
  // bytes: the whole file, whose records, beginning at offsets (ascending)
  // and ending by end, have been checked; contexts: each index entry that
  // leads to a topic, by ascending topic and context.
  TopicRecords(std::string bytes, int32_t end, std::vector<int32_t> offsets,
               const std::vector<TopicContext>& contexts);

  std::size_t size() const { return Offsets.size(); }
  bool empty() const { return Offsets.empty(); }
  // The topic decoded from its record, its contexts included: a copy, const
  // so that no change to it can look like a change to the file.
  const Topic operator[](std::size_t topic) const;
  const Topic front() const { return (*this)[0]; }
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, size()); }

  // What the topic is called by, without decoding it.
  int32_t OffsetOf(std::size_t topic) const { return Offsets[topic]; }
  std::span<const uint16_t> ContextsOf(std::size_t topic) const;
  // The topic whose record begins at offset.
  std::optional<std::size_t> AtOffset(int32_t offset) const;

 private:
  std::string Bytes;
  int32_t End = 0;
  std::vector<int32_t> Offsets;
  // The contexts' topics and numbers, side by side.
  std::vector<uint32_t> ContextTopics;
  std::vector<uint16_t> ContextNumbers;
};

}  // namespace glosaview

#endif
