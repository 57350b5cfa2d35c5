#include "glosa/helpfile/compiled_topic.h"

#include <utility>

#include "glosa/helpfile/ref_writer.h"
#include "glosa/streams/little_endian.h"
#include "glosa/streams/range_check.h"

namespace glosa {

namespace {

// Longest paragraph text that Load accepts.
constexpr uint16_t MaxLoadedParagraphSize = 32760;

void StoreParagraph(Stream& stream, const TopicParagraph& paragraph) {
  WriteLittleEndian(stream, paragraph.Size());
  WriteLittleEndian(stream, paragraph.Wrap);
  stream.Write(paragraph.Text.data(), paragraph.Size());
}

std::unique_ptr<TopicParagraph> LoadParagraph(Stream& stream) {
  auto paragraph = std::make_unique<TopicParagraph>();
  const auto size = ReadLittleEndian<uint16_t>(stream);
  CheckRange<uint16_t>(size, 0, MaxLoadedParagraphSize, "CompiledTopic::Load");
  paragraph->Wrap = ReadLittleEndian<uint8_t>(stream);
  paragraph->Text.resize(size);
  stream.Read(paragraph->Text.data(), size);
  return paragraph;
}

void CheckRefCount(int16_t count, const char* place) {
  CheckRange<int16_t>(count, 0, MaxTopicRefs, place);
}

}  // namespace

std::unique_ptr<Streamable> CompiledTopic::Load(Stream& stream) {
  auto topic = std::make_unique<CompiledTopic>();
  for (auto remaining = ReadLittleEndian<int16_t>(stream); remaining > 0; --remaining) {
    topic->AppendParagraph(LoadParagraph(stream));
  }
  const auto refCount = ReadLittleEndian<int16_t>(stream);
  CheckRefCount(refCount, "CompiledTopic::Load");
  topic->Refs.resize(refCount);
  // Read as plain bytes: the values are whatever Store's hook wrote.
  for (CrossRefEntry& ref : topic->Refs) {
    ref.Ref = ReadLittleEndian<uint16_t>(stream);
    ref.Offset = ReadLittleEndian<uint16_t>(stream);
    ref.Length = ReadLittleEndian<uint8_t>(stream);
  }
  return topic;
}

void CompiledTopic::Store(Stream& stream) const {
  WriteLittleEndian(stream, CheckedNarrow<int16_t>(ParagraphList.size(), "CompiledTopic::Store"));
  for (const auto& paragraph : ParagraphList) StoreParagraph(stream, *paragraph);
  WriteLittleEndian(stream, RefCount());
  const RefWriter& writeRef = CurrentRefWriter();
  for (const CrossRefEntry& ref : Refs) {
    if (writeRef) {
      writeRef(stream, ref.Ref);
    } else {
      WriteLittleEndian(stream, ref.Ref);
    }
    WriteLittleEndian(stream, ref.Offset);
    WriteLittleEndian(stream, ref.Length);
  }
}

void CompiledTopic::AppendParagraph(std::unique_ptr<TopicParagraph> paragraph) {
  ParagraphList.push_back(std::move(paragraph));
}

void CompiledTopic::SetRefCount(int16_t count) {
  CheckRefCount(count, "CompiledTopic::SetRefCount");
  Refs.resize(count);
}

void CompiledTopic::SetRef(int16_t i, const CrossRefEntry& ref) {
  if (i < 1) RangeError("CompiledTopic::SetRef");
  if (i <= RefCount()) Refs[i - 1] = ref;
}

}  // namespace glosa
