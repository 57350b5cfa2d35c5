#include "glosaview/reader/topic_record.h"

#include <string>

#include "glosa/helpfile/cross_ref_entry.h"
#include "glosa/helpfile/help_format.h"
#include "glosaview/reader/file_bytes.h"
#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {

namespace {

using file_bytes::ByteAt;
using file_bytes::Int16At;
using file_bytes::Uint16At;

// The smallest paragraph entry: its size, its flag and no text.
constexpr int64_t ParagraphEntryHead = glosa::ParagraphEntryHead;
constexpr int64_t ReferenceEntrySize = glosa::CrossRefEntrySize;

// One record; every read is preceded by a check that names what would be
// wrong, so no read ever leaves the record's bytes.
class TopicRecordReader {
 public:
  TopicRecordReader(std::string_view fileName, std::string_view bytes, int64_t start, int64_t limit,
                    Topic* into)
      : FileName(fileName), Bytes(bytes), Start(start), Limit(limit), Into(into) {}

  // topic -> 10000 paragraphs references
  int64_t Read() {
    Need(Start, 2);
    const uint16_t typeId = Uint16At(Bytes, Start);
    if (typeId != glosa::CompiledTopicTypeId) Fail(Start, reader_texts::TopicWrongType(typeId));
    return ReadReferences(ReadParagraphs(Start + 2));
  }

 private:
  [[noreturn]] void Fail(int64_t offset, std::string problem) const {
    throw ReadError(std::string(FileName), offset, std::move(problem));
  }

  // paragraphs -> count { paragraph }
  int64_t ReadParagraphs(int64_t at) {
    Need(at, 2);
    const int16_t count = Int16At(Bytes, at);
    if (count < 0) Fail(at, reader_texts::NegativeParagraphCount(count));
    // Each paragraph takes 3 bytes at least, and the reference count 2.
    const int64_t bytesLeft = Limit - (at + 2);
    if (count * ParagraphEntryHead + 2 > bytesLeft) {
      Fail(at, reader_texts::TooManyParagraphs(Start, count, bytesLeft, Limit));
    }
    at += 2;
    if (Into) Into->Paragraphs.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number) at = ReadParagraph(number, at);
    return at;
  }

  // paragraph -> size wrap text    (wrap 1 or 0; size bytes of text)
  int64_t ReadParagraph(int number, int64_t at) {
    Need(at, ParagraphEntryHead);
    const uint16_t size = Uint16At(Bytes, at);
    const uint8_t flag = ByteAt(Bytes, at + 2);
    if (flag > 1) Fail(at + 2, reader_texts::BadWrapFlag(number, flag));
    const int64_t textAt = at + ParagraphEntryHead;
    if (size > Limit - textAt) {
      Fail(at, reader_texts::ParagraphTextPastEnd(Start, number, size, Limit - textAt, Limit));
    }
    if (Into) {
      Into->Paragraphs.push_back(
          Paragraph{flag == 1, std::string(Bytes.substr(static_cast<std::size_t>(textAt), size))});
    }
    TextLength += size;
    return textAt + size;
  }

  // references -> count { target offset length }    (offset from 1, within
  // the topic's text)
  int64_t ReadReferences(int64_t at) {
    Need(at, 2);
    const int16_t count = Int16At(Bytes, at);
    if (count < 0) Fail(at, reader_texts::NegativeReferenceCount(count));
    const int64_t bytesLeft = Limit - (at + 2);
    if (count * ReferenceEntrySize > bytesLeft) {
      Fail(at, reader_texts::TooManyReferences(Start, count, bytesLeft, Limit));
    }
    at += 2;
    if (Into) Into->References.reserve(static_cast<std::size_t>(count));
    for (int number = 1; number <= count; ++number, at += ReferenceEntrySize) {
      const Reference reference{Uint16At(Bytes, at), Uint16At(Bytes, at + 2),
                                ByteAt(Bytes, at + 4)};
      // An empty shown text may stand right after the last byte.
      if (reference.Offset < 1 || reference.Offset + reference.Length > TextLength + 1) {
        Fail(at + 2, reader_texts::ReferenceOutsideText(number, reference.Offset, reference.Length,
                                                        TextLength));
      }
      if (Into) Into->References.push_back(reference);
    }
    return at;
  }

  // The record needs count more bytes at at.
  void Need(int64_t at, int64_t count) const {
    if (count > Limit - at) Fail(at, reader_texts::TopicRecordPastEnd(Start, Limit));
  }

  std::string_view FileName;
  std::string_view Bytes;
  int64_t Start;
  int64_t Limit;
  Topic* Into;
  int64_t TextLength = 0;
};

}  // namespace

int64_t ReadTopicRecord(std::string_view fileName, std::string_view bytes, int64_t start,
                        int64_t limit, Topic* into) {
  return TopicRecordReader(fileName, bytes, start, limit, into).Read();
}

}  // namespace glosaview
