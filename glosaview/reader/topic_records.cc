/*
 * Keeps the bytes of a help file and decodes a topic from them at each request, giving a fresh
 * copy. The contexts are split into two parallel vectors, so a position found by topic in one
 * selects the numbers in the other. Both searches are binary and rely on the ascending order the
 * constructor is given.
 */
#include "glosaview/reader/topic_records.h"

#include <algorithm>
#include <utility>

#include "glosaview/reader/topic_record.h"

namespace glosaview {

TopicRecords::TopicRecords(std::string bytes, int32_t end, std::vector<int32_t> offsets,
                           const std::vector<TopicContext>& contexts)
    : Bytes(std::move(bytes)), End(end), Offsets(std::move(offsets)) {
  ContextTopics.reserve(contexts.size());
  ContextNumbers.reserve(contexts.size());
  for (const TopicContext& context : contexts) {
    ContextTopics.push_back(context.Topic);
    ContextNumbers.push_back(context.Context);
  }
}

const Topic TopicRecords::operator[](std::size_t topic) const {
  Topic decoded;
  decoded.Offset = Offsets[topic];
  ReadTopicRecord("", Bytes, Offsets[topic], End, &decoded);
  const std::span<const uint16_t> contexts = ContextsOf(topic);
  decoded.Contexts.assign(contexts.begin(), contexts.end());
  return decoded;
}

std::span<const uint16_t> TopicRecords::ContextsOf(std::size_t topic) const {
  // A topic without contexts gives first equal to last, hence an empty span. The span points into
  // ContextNumbers, so it must not outlive this object.
  const auto [first, last] = std::equal_range(ContextTopics.begin(), ContextTopics.end(), topic);
  return std::span<const uint16_t>(ContextNumbers)
      .subspan(static_cast<std::size_t>(first - ContextTopics.begin()),
               static_cast<std::size_t>(last - first));
}

std::optional<std::size_t> TopicRecords::AtOffset(int32_t offset) const {
  // An offset inside a record finds the next record's start, which differs, and gives nullopt.
  const auto found = std::lower_bound(Offsets.begin(), Offsets.end(), offset);
  if (found == Offsets.end() || *found != offset) return std::nullopt;
  return static_cast<std::size_t>(found - Offsets.begin());
}

}  // namespace glosaview
