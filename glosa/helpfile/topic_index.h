#ifndef GLOSA_HELPFILE_TOPIC_INDEX_H
#define GLOSA_HELPFILE_TOPIC_INDEX_H

#include <cstdint>
#include <memory>
#include <vector>

#include "glosa/helpfile/help_format.h"
#include "glosa/streams/stream.h"

namespace glosa {

// Positions of topic records by context number.
class TopicIndex : public Streamable {
 public:
  TopicIndex() = default;

  // A stored count above MaxIndexEntries is a range violation.
  static std::unique_ptr<Streamable> Load(Stream& stream);
  void Store(Stream& stream) const;

  // Grows the index to IndexEntriesFor(context) when needed;
  // a context outside 0 to 8189 is a range violation.
  void SetPosition(int16_t context, int32_t position);

  uint16_t EntryCount() const { return static_cast<uint16_t>(Positions.size()); }
  int32_t Position(uint16_t context) const { return Positions.at(context); }

 private:
  std::vector<int32_t> Positions;
};

}  // namespace glosa

#endif
