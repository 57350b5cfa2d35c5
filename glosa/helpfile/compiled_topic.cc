/*
 * Builds a compiled topic in memory and moves it to and from a stream. The text is one block, cut
 * into paragraphs by a list of starts: StartParagraph notes the present end of the block, and
 * whatever is appended before the next start belongs to that paragraph. Load goes through
 * StartParagraph too, so a loaded topic is laid out like a built one. Load and Store must keep the
 * same order: paragraph count, paragraphs, reference count, references.
 */
#include "glosa/helpfile/compiled_topic.h"

#include <utility>

#include "glosa/helpfile/ref_writer.h"
#include "glosa/streams/little_endian.h"
#include "glosa/streams/range_check.h"

namespace glosa {

namespace {

void StoreParagraph(Stream& stream, const TopicParagraph& paragraph) {
  const auto size = CheckedNarrow<uint16_t>(paragraph.Text.size(), "CompiledTopic::Store");
  WriteLittleEndian(stream, size);
  WriteLittleEndian(stream, paragraph.Wrap);
  stream.Write(paragraph.Text.data(), size);
}

// At 5 stored bytes each, 6553 references take 32765 bytes. The limit also keeps RefCount's cast
// to int16_t exact.
void CheckRefCount(int16_t count, const char* place) {
  CheckRange<int16_t>(count, 0, MaxTopicRefs, place);
}

}  // namespace

std::unique_ptr<Streamable> CompiledTopic::Load(Stream& stream) {
  auto topic = std::make_unique<CompiledTopic>();
  for (auto remaining = ReadLittleEndian<int16_t>(stream); remaining > 0; --remaining) {
    topic->LoadParagraph(stream);
  }
  const auto refCount = ReadLittleEndian<int16_t>(stream);
  // The check comes before the resize, where a negative count would turn into a huge size.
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
  WriteLittleEndian(stream, CheckedNarrow<int16_t>(ParagraphCount(), "CompiledTopic::Store"));
  for (std::size_t i = 0; i < ParagraphCount(); ++i) StoreParagraph(stream, Paragraph(i));
  WriteLittleEndian(stream, RefCount());
  const RefWriter& writeRef = CurrentRefWriter();
  for (const CrossRefEntry& ref : Refs) {
    // Whatever the hook writes, Load reads two bytes back in this place, so a hook must write two
    // for the topic to be loadable.
    if (writeRef) {
      writeRef(stream, ref.Ref);
    } else {
      WriteLittleEndian(stream, ref.Ref);
    }
    WriteLittleEndian(stream, ref.Offset);
    WriteLittleEndian(stream, ref.Length);
  }
}

void CompiledTopic::LoadParagraph(Stream& stream) {
  const auto size = ReadLittleEndian<uint16_t>(stream);
  CheckRange<uint16_t>(size, 0, MaxParagraphText, "CompiledTopic::Load");
  StartParagraph(ReadLittleEndian<uint8_t>(stream));
  // The block grows first to make room: with 10 bytes in Text and a size of 4, the stream fills
  // bytes 10 to 13.
  const std::size_t start = Text.size();
  Text.resize(start + size);
  stream.Read(Text.data() + start, size);
}

void CompiledTopic::AppendParagraph(uint8_t wrap, std::string_view text) {
  StartParagraph(wrap);
  AppendText(text);
}

void CompiledTopic::StartParagraph(uint8_t wrap) {
  Starts.push_back(ParagraphStart{wrap, Text.size()});
}

TopicParagraph CompiledTopic::Paragraph(std::size_t i) const {
  // With starts 0 and 10 and 14 bytes of text, paragraph 0 is bytes 0 to 9 and paragraph 1, having
  // no next start, runs to the end. i must be below ParagraphCount.
  const std::size_t end = i + 1 < Starts.size() ? Starts[i + 1].Start : Text.size();
  return {Starts[i].Wrap, std::string_view(Text).substr(Starts[i].Start, end - Starts[i].Start)};
}

void CompiledTopic::Clear() {
  Text.clear();
  Starts.clear();
  Refs.clear();
}

void CompiledTopic::SetRefCount(int16_t count) {
  CheckRefCount(count, "CompiledTopic::SetRefCount");
  Refs.resize(count);
}

void CompiledTopic::SetRef(int16_t i, const CrossRefEntry& ref) {
  if (i < 1) RangeError("CompiledTopic::SetRef");
  // SetRefCount has to come first, as this does not make room for an entry.
  if (i <= RefCount()) Refs[i - 1] = ref;
}

}  // namespace glosa
