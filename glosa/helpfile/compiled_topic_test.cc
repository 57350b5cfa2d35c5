/*
 * Checks the exact bytes a compiled topic is stored as, what loading makes of such bytes, and the
 * limits on counts, indexes and sizes. A topic is stored as a 16-bit paragraph count, then a
 * 16-bit size, a wrap byte and the text for each paragraph, then a 16-bit reference count and five
 * bytes for each reference. Tests build a topic, turn it into bytes with StoredForm and compare
 * them with a string written out by hand, or hand bytes to LoadedFrom and look at the result.
 * Values outside the limits must end the run with RangeErrorCode.
 */
#include "glosa/helpfile/compiled_topic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosa/helpfile/helpfile_testing.h"
#include "glosa/helpfile/ref_writer.h"
#include "glosa/host/halt.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using testing_support::ExpectRunError;

using namespace std::string_literals;

class CompiledTopicTest : public ::testing::Test {
 protected:
  MemoryHost Host;
};

// Three paragraphs A, B, C and two references, whose Ref values are the
// reference numbers a topic holds while it is compiled.
CompiledTopic ThreeParagraphTopic() {
  CompiledTopic topic;
  topic.AppendParagraph(1, "A");
  topic.AppendParagraph(0, "Bb");
  topic.AppendParagraph(1, "Ccc");
  topic.SetRefCount(2);
  // References are numbered from 1. The count has to be set first, because SetRef above the
  // present count changes nothing.
  topic.SetRef(1, CrossRefEntry{1, 0, 1});
  // Ref and Offset have two different bytes each, so a wrong byte order would show: 0xABCD must be
  // stored as CD AB and 0x0102 as 02 01.
  topic.SetRef(2, CrossRefEntry{0xABCD, 0x0102, 0xFE});
  return topic;
}

// The s suffix keeps the zero bytes inside the string. The literals are split before the text
// because a hex escape takes every hex digit that follows: "\x01A" would be one escape, not the
// byte 1 and the letter A.
const std::string ThreeParagraphBytes =
    "\x03\x00"
    "\x01\x00\x01"
    "A"
    "\x02\x00\x00"
    "Bb"
    "\x03\x00\x01"
    "Ccc"
    "\x02\x00"
    "\x01\x00\x00\x00\x01"
    "\xCD\xAB\x02\x01\xFE"s;

TEST_F(CompiledTopicTest, EmptyTopicIsFourZeroBytes) {
  EXPECT_EQ(StoredForm(Host, CompiledTopic()), "\x00\x00\x00\x00"s);
}

TEST_F(CompiledTopicTest, HelloTopicStoredForm) {
  EXPECT_EQ(StoredForm(Host, HelloTopic()),
            "\x01\x00\x05\x00\x01"
            "Hello"
            "\x00\x00"s);
}

TEST_F(CompiledTopicTest, DefaultWriterStoresParagraphsInOrderAndRefsAsHeld) {
  // The hook belongs to the whole process, so one left behind by another test would change the
  // reference bytes compared here.
  ASSERT_TRUE(IsDefaultRefWriter());
  EXPECT_EQ(StoredForm(Host, ThreeParagraphTopic()), ThreeParagraphBytes);
}

TEST_F(CompiledTopicTest, LoadRebuildsWhatStoreWrote) {
  CompiledTopic topic = ThreeParagraphTopic();
  // A length of 300 (0x012C) needs both bytes of the stored size, which the short paragraphs do
  // not.
  topic.AppendParagraph(0, std::string(300, 'x'));

  auto loaded = LoadedFrom<CompiledTopic>(Host, StoredForm(Host, topic));

  ASSERT_EQ(loaded->ParagraphCount(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(loaded->Paragraph(i).Wrap, topic.Paragraph(i).Wrap);
    EXPECT_EQ(loaded->Paragraph(i).Text, topic.Paragraph(i).Text);
  }
  ASSERT_EQ(loaded->RefCount(), 2);
  EXPECT_EQ(loaded->Ref(1), topic.Ref(1));
  EXPECT_EQ(loaded->Ref(2), topic.Ref(2));
}

TEST_F(CompiledTopicTest, AParagraphGivenInPiecesIsOneParagraph) {
  CompiledTopic topic;
  topic.AppendParagraph(1, "A");
  topic.StartParagraph(0);
  topic.AppendText("B");
  // An empty piece adds no text and does not end the paragraph, so "B" and "b" still join to "Bb".
  topic.AppendText("");
  topic.AppendText("b");
  topic.StartParagraph(1);
  topic.AppendText("Ccc");
  topic.SetRefCount(2);
  topic.SetRef(1, CrossRefEntry{1, 0, 1});
  topic.SetRef(2, CrossRefEntry{0xABCD, 0x0102, 0xFE});

  EXPECT_EQ(topic.ParagraphCount(), 3u);
  // The text of all paragraphs counts together: 1 + 2 + 3 bytes.
  EXPECT_EQ(topic.TextSize(), 6u);
  EXPECT_EQ(StoredForm(Host, topic), ThreeParagraphBytes);
}

TEST_F(CompiledTopicTest, AClearedTopicStoresOnlyWhatFollows) {
  CompiledTopic topic = ThreeParagraphTopic();
  topic.Clear();
  EXPECT_EQ(topic.ParagraphCount(), 0u);
  EXPECT_EQ(topic.TextSize(), 0u);
  EXPECT_EQ(topic.RefCount(), 0);

  topic.AppendParagraph(1, "Hello");
  // Equal bytes show that no text, paragraph or reference from before Clear is left in the stored
  // form.
  EXPECT_EQ(StoredForm(Host, topic), StoredForm(Host, HelloTopic()));
}

TEST_F(CompiledTopicTest, HookWritesEachRefValueAtItsEntryAndLoadReadsWhatItWrote) {
  CompiledTopic topic;
  topic.AppendParagraph(0, "Hi");
  topic.SetRefCount(3);
  topic.SetRef(1, CrossRefEntry{1, 0, 2});
  topic.SetRef(2, CrossRefEntry{2, 1, 1});
  topic.SetRef(3, CrossRefEntry{3, 0, 1});
  struct HookCall {
    int32_t Position;
    uint16_t Value;
    bool operator==(const HookCall&) const = default;
  };
  std::vector<HookCall> calls;
  // Declared after calls, so it is destroyed before it: the hook holds a reference to that vector
  // and must be gone first.
  const RefWriterScope hookScope;
  InstallRefWriter([&calls](Stream& stream, uint16_t value) {
    calls.push_back({stream.GetPosition(), value});
    // Keeps the low byte and replaces the high one, so a value that went through the hook differs
    // from the one the topic holds: 1 is written as 01 EE and reads back as 0xEE01.
    const uint8_t replacement[2] = {static_cast<uint8_t>(value), 0xEE};
    stream.Write(replacement, 2);
  });

  const std::string stored = StoredForm(Host, topic);

  EXPECT_EQ(stored,
            "\x01\x00\x02\x00\x00"
            "Hi"
            "\x03\x00"
            "\x01\xEE\x00\x00\x02"
            "\x02\xEE\x01\x00\x01"
            "\x03\xEE\x00\x00\x01"s);
  // The first reference starts at 9: two bytes of paragraph count, two of size, one of wrap, two
  // of text and two of reference count. Each later one starts five bytes further on, after the
  // value, the offset and the length.
  EXPECT_EQ(calls, (std::vector<HookCall>{{9, 1}, {14, 2}, {19, 3}}));
  auto loaded = LoadedFrom<CompiledTopic>(Host, stored);
  EXPECT_EQ(calls.size(), 3u) << "Load called the hook";
  ASSERT_EQ(loaded->RefCount(), 3);
  EXPECT_EQ(loaded->Ref(1), (CrossRefEntry{0xEE01, 0, 2}));
  EXPECT_EQ(loaded->Ref(2), (CrossRefEntry{0xEE02, 1, 1}));
  EXPECT_EQ(loaded->Ref(3), (CrossRefEntry{0xEE03, 0, 1}));
}

TEST(CompiledTopicRefs, SetRefCountKeepsTheFirstRecords) {
  struct Case {
    int16_t Before;
    int16_t After;
  };
  // The pairs cover shrinking, growing, no change, growing from nothing and shrinking to nothing.
  for (const Case& change : {Case{3, 2}, Case{3, 5}, Case{3, 3}, Case{0, 2}, Case{2, 0}}) {
    SCOPED_TRACE(std::to_string(change.Before) + " -> " + std::to_string(change.After));
    CompiledTopic topic;
    topic.SetRefCount(change.Before);
    for (int16_t i = 1; i <= change.Before; ++i) {
      topic.SetRef(i, CrossRefEntry{static_cast<uint16_t>(100 + i), static_cast<uint16_t>(i), 7});
    }

    topic.SetRefCount(change.After);

    ASSERT_EQ(topic.RefCount(), change.After);
    // Compares the records that exist under both counts: 1 and 2 for 3 -> 2, 1 to 3 for 3 -> 5,
    // and none when either count is 0.
    for (int16_t i = 1; i <= std::min(change.Before, change.After); ++i) {
      EXPECT_EQ(topic.Ref(i),
                (CrossRefEntry{static_cast<uint16_t>(100 + i), static_cast<uint16_t>(i), 7}));
    }
  }
}

TEST(CompiledTopicRefs, SetRefBeyondRefCountChangesNothing) {
  CompiledTopic topic;
  topic.SetRefCount(2);
  topic.SetRef(2, CrossRefEntry{5, 6, 7});

  // An index above the count is ignored and does not grow the topic, unlike an index below 1,
  // which is a range violation.
  topic.SetRef(3, CrossRefEntry{9, 9, 9});

  ASSERT_EQ(topic.RefCount(), 2);
  // Reference 1 was never set, so it still has the zeros that SetRefCount gave it.
  EXPECT_EQ(topic.Ref(1), CrossRefEntry{});
  EXPECT_EQ(topic.Ref(2), (CrossRefEntry{5, 6, 7}));
}

TEST(CompiledTopicRefs, OutOfRangeCountsAndIndexesAreRangeViolations) {
  CompiledTopic topic;
  // The limit itself is accepted. At five bytes a reference, 6553 take 32765 bytes, while 6554
  // would take 32770 and no longer fit in 32767.
  topic.SetRefCount(MaxTopicRefs);
  EXPECT_EQ(topic.RefCount(), 6553);

  for (int16_t count : {int16_t{6554}, int16_t{-1}}) {
    SCOPED_TRACE(count);
    ExpectRunError(RangeErrorCode, [&topic, count] { topic.SetRefCount(count); });
  }
  for (int16_t i : {int16_t{0}, int16_t{-5}}) {
    SCOPED_TRACE(i);
    ExpectRunError(RangeErrorCode, [&topic, i] { topic.SetRef(i, CrossRefEntry{}); });
  }
}

TEST_F(CompiledTopicTest, ParagraphBeyondASixteenBitSizeIsARangeViolationOnStore) {
  CompiledTopic topic;
  // Appending takes text of this length; the limit applies when storing, since 65536 is one more
  // than a 16-bit size can express.
  topic.AppendParagraph(0, std::string(65536, 'x'));

  ExpectRunError(RangeErrorCode, [this, &topic] { StoredForm(Host, topic); });
}

TEST_F(CompiledTopicTest, LoadTakesParagraphsOfUpTo32760Bytes) {
  const std::string text(32760, 'p');
  // The size bytes F8 7F are 0x7FF8, or 32760, the longest paragraph that Load takes.
  auto loaded = LoadedFrom<CompiledTopic>(Host, "\x01\x00\xF8\x7F\x01"s + text + "\x00\x00"s);
  ASSERT_EQ(loaded->ParagraphCount(), 1u);
  EXPECT_EQ(loaded->Paragraph(0).Text.size(), 32760u);

  ExpectRunError(RangeErrorCode, [this, &text] {
    // F9 7F claims 32761 bytes and the extra "p" supplies the last of them, so the size alone
    // causes the failure, not missing data.
    LoadedFrom<CompiledTopic>(Host, "\x01\x00\xF9\x7F\x01"s + text + "p\x00\x00"s);
  });
}

TEST_F(CompiledTopicTest, LoadTakesUpTo6553References) {
  // The count bytes 99 19 are 0x1999, or 6553. With every following byte 1, the last reference
  // reads as 0x0101, 0x0101 and 1.
  auto loaded =
      LoadedFrom<CompiledTopic>(Host, "\x00\x00\x99\x19"s + std::string(6553 * 5, '\x01'));
  ASSERT_EQ(loaded->RefCount(), 6553);
  EXPECT_EQ(loaded->Ref(6553), (CrossRefEntry{0x0101, 0x0101, 1}));

  // 0x199A is 6554, the first count too many. 0xFFFF would be -1 as a signed 16-bit number and
  // must not pass as a small count.
  for (const std::string& count : {"\x9A\x19"s, "\xFF\xFF"s}) {
    ExpectRunError(RangeErrorCode, [this, &count] {
      LoadedFrom<CompiledTopic>(Host, "\x00\x00"s + count + std::string(6554 * 5, '\x01'));
    });
  }
}

TEST_F(CompiledTopicTest, LoadFromAFailedStreamGivesAnEmptyTopic) {
  Host.AddFile("EMPTY.HLP", "");
  BufferedFileStream stream(Host, "EMPTY.HLP", ReadMode, TestBufferSize);

  // Load is called directly because LoadedFrom expects the stream to stay without error. Here
  // reading the paragraph count already fails, and both counts come out as 0.
  auto loaded = CompiledTopic::Load(stream);

  EXPECT_EQ(stream.Status, StatusEndReached);
  const auto& topic = static_cast<const CompiledTopic&>(*loaded);
  EXPECT_EQ(topic.ParagraphCount(), 0u);
  EXPECT_EQ(topic.RefCount(), 0);
}

}  // namespace
}  // namespace glosa
