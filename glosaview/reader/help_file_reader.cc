#include "glosaview/reader/help_file_reader.h"

#include <string>

#include "glosa/helpfile/compiled_topic.h"
#include "glosa/helpfile/help_container.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/helpfile/topic_index.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/whole_file.h"

namespace glosaview {

namespace {

constexpr int64_t SizeFieldOffset = glosa::HelpSizeFieldOffset;
constexpr int64_t IndexOffsetField = glosa::HelpIndexPositionOffset;
// The smallest paragraph entry: its size, its flag and no text.
constexpr int64_t ParagraphEntryHead = glosa::ParagraphEntryHead;
constexpr int64_t ReferenceEntrySize = glosa::CrossRefEntrySize;
constexpr int64_t IndexEntrySize = glosa::IndexEntrySize;

// Parses one file's bytes; every read is preceded by a check that names
// what would be wrong, so no read ever leaves the bytes.
class HelpFileParser {
 public:
  HelpFileParser(std::string_view name, std::string_view bytes)
      : Bytes(bytes), Size(static_cast<int64_t>(bytes.size())) {
    File.FileName = name;
    File.FileSize = static_cast<int32_t>(Size);
  }

  HelpFile Parse() {
    CheckHeader();
    ReadIndex();
    ReadTopics();
    LinkIndexToTopics();
    return std::move(File);
  }

 private:
  [[noreturn]] void Fail(int64_t offset, std::string problem) const {
    throw ReadError(File.FileName, offset, std::move(problem));
  }

  uint8_t ByteAt(int64_t at) const { return static_cast<uint8_t>(Bytes[static_cast<size_t>(at)]); }
  uint16_t Uint16At(int64_t at) const {
    return static_cast<uint16_t>(ByteAt(at) | ByteAt(at + 1) << 8);
  }
  int16_t Int16At(int64_t at) const { return static_cast<int16_t>(Uint16At(at)); }
  int32_t Int32At(int64_t at) const {
    return static_cast<int32_t>(static_cast<uint32_t>(Uint16At(at)) |
                                static_cast<uint32_t>(Uint16At(at + 2)) << 16);
  }

  // header -> magic size indexOffset    (size: the bytes after it)
  void CheckHeader() {
    if (Size < glosa::HelpHeaderSize) Fail(0, reader_texts::FileTooShort(Size));
    if (static_cast<uint32_t>(Int32At(0)) != glosa::HelpFileMagic) {
      Fail(0, reader_texts::NoMagic(Bytes.substr(0, 4)));
    }
    const int32_t sizeField = Int32At(SizeFieldOffset);
    if (sizeField != Size - glosa::HelpSizeCountedFrom)
      Fail(SizeFieldOffset, reader_texts::SizeFieldDisagrees(sizeField, Size));
    IndexOffset = Int32At(IndexOffsetField);
    if (IndexOffset < glosa::HelpHeaderSize || IndexOffset > Size - 4) {
      Fail(IndexOffsetField, reader_texts::IndexOutsideFile(IndexOffset, Size));
    }
    File.IndexOffset = static_cast<int32_t>(IndexOffset);
  }

  // index -> 10001 count { position }    (its entries end the file)
  void ReadIndex() {
    const uint16_t typeId = Uint16At(IndexOffset);
    if (typeId != glosa::TopicIndexTypeId) Fail(IndexOffset, reader_texts::IndexWrongType(typeId));
    const int64_t countAt = IndexOffset + 2;
    const uint16_t count = Uint16At(countAt);
    if (count > glosa::MaxIndexEntries) {
      Fail(countAt, reader_texts::IndexTooLong(count, glosa::MaxIndexEntries));
    }
    const int64_t bytesLeft = Size - (countAt + 2);
    if (count * IndexEntrySize != bytesLeft) {
      Fail(countAt, reader_texts::IndexCountDisagrees(count, bytesLeft));
    }
    File.Index.reserve(count);
    for (int64_t entry = 0; entry < count; ++entry) {
      File.Index.push_back(Int32At(countAt + 2 + entry * IndexEntrySize));
    }
  }

  // topics -> { topic }    (up to the index)
  void ReadTopics() {
    int64_t at = glosa::HelpHeaderSize;
    while (at < IndexOffset) at = ReadTopic(at);
  }

  // topic -> 10000 paragraphs references
  // Returns where the next record begins.
  int64_t ReadTopic(int64_t start) {
    Topic topic;
    topic.Offset = static_cast<int32_t>(start);
    int64_t at = start;
    Need(start, at, 2);
    const uint16_t typeId = Uint16At(at);
    if (typeId != glosa::CompiledTopicTypeId) Fail(at, reader_texts::TopicWrongType(typeId));
    at = ReadParagraphs(topic, at + 2);
    at = ReadReferences(topic, at);
    File.Topics.push_back(std::move(topic));
    return at;
  }

  // paragraphs -> count { paragraph }
  int64_t ReadParagraphs(Topic& topic, int64_t at) {
    Need(topic.Offset, at, 2);
    const int16_t count = Int16At(at);
    if (count < 0) Fail(at, reader_texts::NegativeParagraphCount(count));
    // Each paragraph takes 3 bytes at least, and the reference count 2.
    const int64_t bytesLeft = IndexOffset - (at + 2);
    if (count * ParagraphEntryHead + 2 > bytesLeft) {
      Fail(at, reader_texts::TooManyParagraphs(topic.Offset, count, bytesLeft, IndexOffset));
    }
    at += 2;
    topic.Paragraphs.reserve(static_cast<size_t>(count));
    for (int number = 1; number <= count; ++number) {
      at = ReadParagraph(topic, number, at);
    }
    return at;
  }

  // paragraph -> size wrap text    (wrap 1 or 0; size bytes of text)
  int64_t ReadParagraph(Topic& topic, int number, int64_t at) {
    Need(topic.Offset, at, ParagraphEntryHead);
    const uint16_t size = Uint16At(at);
    const uint8_t flag = ByteAt(at + 2);
    if (flag > 1) Fail(at + 2, reader_texts::BadWrapFlag(number, flag));
    const int64_t textAt = at + ParagraphEntryHead;
    if (size > IndexOffset - textAt) {
      Fail(at, reader_texts::ParagraphTextPastEnd(topic.Offset, number, size, IndexOffset - textAt,
                                                  IndexOffset));
    }
    topic.Paragraphs.push_back(
        Paragraph{flag == 1, std::string(Bytes.substr(static_cast<size_t>(textAt), size))});
    TextLength += size;
    return textAt + size;
  }

  // references -> count { target offset length }    (offset from 1, within
  // the topic's text)
  int64_t ReadReferences(Topic& topic, int64_t at) {
    Need(topic.Offset, at, 2);
    const int16_t count = Int16At(at);
    if (count < 0) Fail(at, reader_texts::NegativeReferenceCount(count));
    const int64_t bytesLeft = IndexOffset - (at + 2);
    if (count * ReferenceEntrySize > bytesLeft) {
      Fail(at, reader_texts::TooManyReferences(topic.Offset, count, bytesLeft, IndexOffset));
    }
    at += 2;
    topic.References.reserve(static_cast<size_t>(count));
    for (int number = 1; number <= count; ++number, at += ReferenceEntrySize) {
      const Reference reference{Uint16At(at), Uint16At(at + 2), ByteAt(at + 4)};
      // An empty shown text may stand right after the last byte.
      if (reference.Offset < 1 || reference.Offset + reference.Length > TextLength + 1) {
        Fail(at + 2, reader_texts::ReferenceOutsideText(number, reference.Offset, reference.Length,
                                                        TextLength));
      }
      topic.References.push_back(reference);
    }
    TextLength = 0;
    return at;
  }

  // The topic record beginning at start needs count more bytes at at.
  void Need(int64_t start, int64_t at, int64_t count) const {
    if (count > IndexOffset - at) Fail(at, reader_texts::TopicRecordPastEnd(start, IndexOffset));
  }

  void LinkIndexToTopics() {
    for (size_t context = 0; context < File.Index.size(); ++context) {
      const int32_t target = File.Index[context];
      if (target == NoTopic) continue;
      const auto number = static_cast<uint16_t>(context);
      const std::optional<size_t> topic = TopicAtOffset(File, target);
      if (!topic) FailEntry(number, target);
      File.Topics[*topic].Contexts.push_back(number);
    }
  }

  [[noreturn]] void FailEntry(uint16_t context, int32_t target) const {
    const int64_t at = IndexOffset + 4 + context * IndexEntrySize;
    if (target < 0 || target >= Size) Fail(at, reader_texts::EntryOutsideFile(context, target));
    if (target < glosa::HelpHeaderSize) Fail(at, reader_texts::EntryInHeader(context, target));
    if (target >= IndexOffset) Fail(at, reader_texts::EntryInIndex(context, target));
    Fail(at, reader_texts::EntryInsideTopic(context, target, TopicAround(target)));
  }

  // The offset of the record that holds the byte at, which no record begins.
  int64_t TopicAround(int64_t at) const {
    int64_t around = glosa::HelpHeaderSize;
    for (const Topic& topic : File.Topics) {
      if (topic.Offset > at) break;
      around = topic.Offset;
    }
    return around;
  }

  std::string_view Bytes;
  int64_t Size;
  int64_t IndexOffset = 0;
  // Of the topic being read, for its references.
  int64_t TextLength = 0;
  HelpFile File;
};

}  // namespace

HelpFile ReadHelpFile(glosa::Host& host, std::string_view name) {
  return ParseHelpFile(name, ReadWholeFile(host, name));
}

HelpFile ParseHelpFile(std::string_view name, std::string_view bytes) {
  return HelpFileParser(name, bytes).Parse();
}

}  // namespace glosaview
