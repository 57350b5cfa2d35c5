#ifndef GLOSA_HELPFILE_COMPILED_TOPIC_H
#define GLOSA_HELPFILE_COMPILED_TOPIC_H

#include <cstdint>
#include <memory>
#include <vector>

#include "glosa/helpfile/cross_ref_entry.h"
#include "glosa/helpfile/topic_paragraph.h"
#include "glosa/streams/stream.h"

namespace glosa {

inline constexpr uint16_t CompiledTopicTypeId = 10000;
// A topic's reference array never exceeds 32767 bytes.
inline constexpr int16_t MaxTopicRefs = 6553;

// One compiled topic: its paragraphs in order and its cross-references.
class CompiledTopic : public Streamable {
 public:
  CompiledTopic() = default;

  // The registered loader and writer of type 10000. Store hands each
  // reference value to the installed RefWriter, unless it is the default.
  static std::unique_ptr<Streamable> Load(Stream& stream);
  void Store(Stream& stream) const;

  void AppendParagraph(std::unique_ptr<TopicParagraph> paragraph);
  void SetRefCount(int16_t count);
  // i counts from 1; beyond RefCount nothing happens, below 1 is a range
  // violation.
  void SetRef(int16_t i, const CrossRefEntry& ref);

  const std::vector<std::unique_ptr<TopicParagraph>>& Paragraphs() const { return ParagraphList; }
  int16_t RefCount() const { return static_cast<int16_t>(Refs.size()); }
  const CrossRefEntry& Ref(int16_t i) const { return Refs.at(i - 1); }

 private:
  std::vector<std::unique_ptr<TopicParagraph>> ParagraphList;
  std::vector<CrossRefEntry> Refs;
};

}  // namespace glosa

#endif
