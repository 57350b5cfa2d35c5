/*
 * Topic positions sit in a vector indexed by context number and are stored as a 16-bit count
 * followed by that many 32-bit positions, so Load has to read in the order in which Store writes.
 */
#include "glosa/helpfile/topic_index.h"

#include "glosa/streams/little_endian.h"
#include "glosa/streams/range_check.h"

namespace glosa {

std::unique_ptr<Streamable> TopicIndex::Load(Stream& stream) {
  auto index = std::make_unique<TopicIndex>();
  const auto count = ReadLittleEndian<uint16_t>(stream);
  CheckRange<uint16_t>(count, 0, MaxIndexEntries, "TopicIndex::Load");
  index->Positions.resize(count);
  for (int32_t& position : index->Positions) position = ReadLittleEndian<int32_t>(stream);
  return index;
}

void TopicIndex::Store(Stream& stream) const {
  WriteLittleEndian(stream, EntryCount());
  for (int32_t position : Positions) WriteLittleEndian(stream, position);
}

void TopicIndex::SetPosition(int16_t context, int32_t position) {
  CheckRange<int16_t>(context, 0, MaxIndexContext, "TopicIndex::SetPosition");
  if (context >= EntryCount()) {
    // Entries that the growth adds hold NoTopic until a position is set for their own context.
    Positions.resize(IndexEntriesFor(context), NoTopic);
  }
  Positions[context] = position;
}

}  // namespace glosa
