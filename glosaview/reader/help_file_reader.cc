/*
 * Turns the bytes of a help file into the model, or throws ReadError with the offset where a check
 * failed. The steps build on each other: the header gives the place of the index, the index bounds
 * the walk over the topic records, the walk collects where the records begin, and the index
 * entries are matched against those beginnings. Bytes and offsets are handed to the model's topics
 * at the very end, so a parser serves for one file and one call of Parse.
 */
#include "glosaview/reader/help_file_reader.h"

#include <algorithm>
#include <string>
#include <utility>

#include "glosa/helpfile/help_container.h"
#include "glosa/helpfile/help_format.h"
#include "glosa/helpfile/topic_index.h"
#include "glosaview/reader/file_bytes.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/topic_record.h"
#include "glosaview/reader/whole_file.h"

namespace glosaview {

namespace {

using file_bytes::Int32At;
using file_bytes::Uint16At;

constexpr int64_t SizeFieldOffset = glosa::HelpSizeFieldOffset;
constexpr int64_t IndexOffsetField = glosa::HelpIndexPositionOffset;
constexpr int64_t IndexEntrySize = glosa::IndexEntrySize;

// Checks one file's bytes: every read is preceded by a check that names
// what would be wrong, so no read ever leaves the bytes. The topics are
// checked here and decoded only when a mode asks for them.
class HelpFileParser {
 public:
  HelpFileParser(std::string_view name, std::string bytes)
      : Bytes(std::move(bytes)), Size(static_cast<int64_t>(Bytes.size())) {
    File.FileName = name;
    File.FileSize = static_cast<int32_t>(Size);
  }

  HelpFile Parse() {
    CheckHeader();
    ReadIndex();
    CheckTopics();
    LinkIndexToTopics();
    // Comes last because it gives up Bytes and Offsets, which the steps above still read.
    File.Topics = TopicRecords(std::move(Bytes), static_cast<int32_t>(IndexOffset),
                               std::move(Offsets), Contexts);
    // File is a member, so a plain return would copy the whole model.
    return std::move(File);
  }

 private:
  [[noreturn]] void Fail(int64_t offset, std::string problem) const {
    throw ReadError(File.FileName, offset, std::move(problem));
  }

  // header -> magic size indexOffset    (size: the bytes after it)
  void CheckHeader() {
    // Has to come first: the reads at fixed offsets below need the whole header to be there.
    if (Size < glosa::HelpHeaderSize) Fail(0, reader_texts::FileTooShort(Size));
    if (static_cast<uint32_t>(Int32At(Bytes, 0)) != glosa::HelpFileMagic) {
      Fail(0, reader_texts::NoMagic(std::string_view(Bytes).substr(0, 4)));
    }
    const int32_t sizeField = Int32At(Bytes, SizeFieldOffset);
    // The demonstration file of 170 bytes must hold 162 here, as the first 8 bytes are not
    // counted.
    if (sizeField != Size - glosa::HelpSizeCountedFrom)
      Fail(SizeFieldOffset, reader_texts::SizeFieldDisagrees(sizeField, Size));
    IndexOffset = Int32At(Bytes, IndexOffsetField);
    // Leaves at least 4 bytes for the type and count that ReadIndex reads without a check of its
    // own. In a file of 170 bytes the index may begin at 12 to 166.
    if (IndexOffset < glosa::HelpHeaderSize || IndexOffset > Size - 4) {
      Fail(IndexOffsetField, reader_texts::IndexOutsideFile(IndexOffset, Size));
    }
    File.IndexOffset = static_cast<int32_t>(IndexOffset);
  }

  // index -> 10001 count { position }    (its entries end the file)
  void ReadIndex() {
    const uint16_t typeId = Uint16At(Bytes, IndexOffset);
    if (typeId != glosa::TopicIndexTypeId) Fail(IndexOffset, reader_texts::IndexWrongType(typeId));
    const int64_t countAt = IndexOffset + 2;
    const uint16_t count = Uint16At(Bytes, countAt);
    if (count > glosa::MaxIndexEntries) {
      Fail(countAt, reader_texts::IndexTooLong(count, glosa::MaxIndexEntries));
    }
    const int64_t bytesLeft = Size - (countAt + 2);
    // Equality, not just an upper limit: the entries must fill the file to its end. In the
    // demonstration file they begin at 90, and the 80 bytes left make 20 entries of 4.
    if (count * IndexEntrySize != bytesLeft) {
      Fail(countAt, reader_texts::IndexCountDisagrees(count, bytesLeft));
    }
    File.Index.reserve(count);
    for (int64_t entry = 0; entry < count; ++entry) {
      File.Index.push_back(Int32At(Bytes, countAt + 2 + entry * IndexEntrySize));
    }
  }

  // topics -> { topic }    (up to the index)
  void CheckTopics() {
    int64_t at = glosa::HelpHeaderSize;
    while (at < IndexOffset) {
      // Offsets grows in ascending order, which the binary searches in TopicAt and TopicAround
      // rely on.
      Offsets.push_back(static_cast<int32_t>(at));
      at = ReadTopicRecord(File.FileName, Bytes, at, IndexOffset, nullptr);
    }
  }

  std::optional<std::size_t> TopicAt(int32_t offset) const {
    const auto found = std::lower_bound(Offsets.begin(), Offsets.end(), offset);
    if (found == Offsets.end() || *found != offset) return std::nullopt;
    return static_cast<std::size_t>(found - Offsets.begin());
  }

  void LinkIndexToTopics() {
    for (size_t context = 0; context < File.Index.size(); ++context) {
      const int32_t target = File.Index[context];
      if (target == NoTopic) continue;
      const auto number = static_cast<uint16_t>(context);
      const std::optional<size_t> topic = TopicAt(target);
      if (!topic) FailEntry(number, target);
      // Several contexts may share a topic: 10 and 11 both hold 57 in the demonstration file,
      // which gives the pairs (1, 10) and (1, 11).
      Contexts.push_back({static_cast<uint32_t>(*topic), number});
    }
    // Each context once: by topic, then ascending.
    std::sort(Contexts.begin(), Contexts.end(), [](const TopicContext& a, const TopicContext& b) {
      return a.Topic != b.Topic ? a.Topic < b.Topic : a.Context < b.Context;
    });
  }

  // Called when no record begins at target. The order of the tests matters: what passes the first
  // three lies between the header and the index, so it can only be inside a record.
  [[noreturn]] void FailEntry(uint16_t context, int32_t target) const {
    // The entries follow the index's type and count, 4 bytes together: context 3 of the
    // demonstration file is at 86 + 4 + 12 = 102.
    const int64_t at = IndexOffset + 4 + context * IndexEntrySize;
    if (target < 0 || target >= Size) Fail(at, reader_texts::EntryOutsideFile(context, target));
    if (target < glosa::HelpHeaderSize) Fail(at, reader_texts::EntryInHeader(context, target));
    if (target >= IndexOffset) Fail(at, reader_texts::EntryInIndex(context, target));
    Fail(at, reader_texts::EntryInsideTopic(context, target, TopicAround(target)));
  }

  // The offset of the record that holds the byte at, which no record begins.
  int64_t TopicAround(int64_t at) const {
    // Finds the first record after the byte and steps back one: with records at 12 and 57, byte 60
    // belongs to 57 and byte 13 to 12.
    const auto after = std::upper_bound(Offsets.begin(), Offsets.end(), at);
    return after == Offsets.begin() ? glosa::HelpHeaderSize : *(after - 1);
  }

  std::string Bytes;
  // Declared after Bytes because the constructor measures the member, once the argument has been
  // moved into it.
  int64_t Size;
  int64_t IndexOffset = 0;
  std::vector<int32_t> Offsets;
  std::vector<TopicContext> Contexts;
  HelpFile File;
};

}  // namespace

HelpFile ReadHelpFile(glosa::Host& host, std::string_view name) {
  return ParseHelpFile(name, ReadWholeFile(host, name));
}

HelpFile ParseHelpFile(std::string_view name, std::string bytes) {
  return HelpFileParser(name, std::move(bytes)).Parse();
}

}  // namespace glosaview
