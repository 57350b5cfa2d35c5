/*
 * Checks help files byte for byte: new ones, finished ones opened again, ones extended in place
 * and damaged ones. New and read-only cases go through BufferedFileStream on the in-memory host,
 * where the tests can also count write calls. Cases that change existing bytes use UpdateStream,
 * whose Bytes are compared after Close. The expected files are put together from shared pieces,
 * with positions and sizes worked out by hand.
 */
#include "glosa/helpfile/help_container.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "glosa/helpfile/helpfile_testing.h"

namespace glosa {
namespace {

using namespace std::string_literals;

// An entry without a topic is -1 in four bytes, hence four times FF for each.
std::string NoTopicEntries(uint16_t count) {
  return std::string(count * 4u, '\xFF');
}

// The file has 16 bytes, so the size field says 8. The index record stands at 12, right behind the
// header, with type number 0x2711 (10001) and an entry count of 0.
const std::string EmptyHelpFile =
    "ZKQW"
    "\x08\x00\x00\x00"
    "\x0C\x00\x00\x00"
    "\x11\x27\x00\x00"s;

// The record of the Hello topic, 14 bytes.
const std::string HelloTopicRecord =
    "\x10\x27"
    "\x01\x00"
    "\x05\x00"
    "\x01"
    "Hello"
    "\x00\x00"s;

// The Hello topic recorded under context number 1.
const std::string HelloHelpFile =
    "ZKQW"
    "\x3E\x00\x00\x00"
    "\x1A\x00\x00\x00"s +
    HelloTopicRecord +
    "\x11\x27"
    "\x0A\x00"
    "\xFF\xFF\xFF\xFF"
    "\x0C\x00\x00\x00"s +
    NoTopicEntries(8);

// A stream over bytes in memory that can be read and written, as a help file
// opened for update would be; BufferedFileStream either creates or reads.
class UpdateStream : public Stream {
 public:
  explicit UpdateStream(std::string bytes) : Bytes(std::move(bytes)) {}

  int32_t GetPosition() override { return Position; }
  int32_t GetSize() override { return static_cast<int32_t>(Bytes.size()); }
  void Read(void* buffer, uint16_t count) override {
    // A read that goes past the end gives zeros for the whole request, even where some bytes were
    // left, sets the error status and leaves the position alone.
    if (Position + count > GetSize()) {
      std::memset(buffer, 0, count);
      Error(StatusEndReached, 0);
      return;
    }
    Bytes.copy(static_cast<char*>(buffer), count, Position);
    Position += count;
  }
  void Seek(int32_t position) override { Position = position; }
  void Truncate() override { Bytes.resize(Position); }
  void WriteBytes(const void* buffer, uint16_t count) override {
    // Grows the bytes before replacing them, with zeros in any gap. A new file needs this: its
    // first record is written at 12, while the header in front of it comes only on closing.
    if (Position + count > GetSize()) Bytes.resize(Position + count);
    Bytes.replace(Position, count, static_cast<const char*>(buffer), count);
    Position += count;
  }

  std::string Bytes;

 private:
  int32_t Position = 0;
};

class HelpContainerTest : public ::testing::Test {
 protected:
  // Types must be registered before a container opens an existing file, since its constructor
  // already reads the index. Containers keep a reference to Registry, so they must not outlive the
  // fixture.
  HelpContainerTest() { RegisterHelpTypes(Registry); }

  HelpContainer Create() {
    return HelpContainer(std::make_unique<BufferedFileStream>(Host, "X.HLP", CreateMode, 1024),
                         Registry);
  }
  HelpContainer Reopen() {
    return HelpContainer(std::make_unique<BufferedFileStream>(Host, "X.HLP", ReadMode, 1024),
                         Registry);
  }
  // A container over an update stream holding bytes; the stream is Updated.
  HelpContainer OverUpdateStream(std::string bytes) {
    auto stream = std::make_unique<UpdateStream>(std::move(bytes));
    // The address is taken before the stream is moved away. It stays good only as long as the
    // container that now owns the stream.
    Updated = stream.get();
    return HelpContainer(std::move(stream), Registry);
  }

  MemoryHost Host;
  StreamRegistry Registry;
  UpdateStream* Updated = nullptr;
};

TEST_F(HelpContainerTest, FileWithoutTopicsIsHeaderAndEmptyIndex) {
  HelpContainer help = Create();
  // A new container counts as changed before anything is added, so that Close writes a complete
  // file even without topics.
  EXPECT_TRUE(help.Changed());

  help.Close();

  EXPECT_EQ(Host.FileContents("X.HLP"), EmptyHelpFile);
}

TEST_F(HelpContainerTest, OneTopicUnderContextOneGivesTheSeventyByteFile) {
  HelpContainer help = Create();

  // The context takes the position 12, where the topic is about to be written. With 14 bytes of
  // topic the index starts at 26 (0x1A); its 44 bytes make 70 in all, and the size field says 62
  // (0x3E).
  help.RecordContext(1);
  help.WriteTopic(HelloTopic());
  help.Close();

  EXPECT_EQ(Host.FileContents("X.HLP"), HelloHelpFile);
}

TEST_F(HelpContainerTest, TopicsFollowEachOtherWhereverTheStreamWasLeft) {
  CompiledTopic first;
  first.AppendParagraph(0, "Hi");
  first.SetRefCount(1);
  first.SetRef(1, CrossRefEntry{7, 0, 2});
  HelpContainer help = Create();

  // Two contexts recorded before one topic both lead to it, so entries 0 and 2 both hold 12.
  help.RecordContext(0);
  help.RecordContext(2);
  help.WriteTopic(first);
  // The record takes 16 bytes from 12 on: two of type number, two of paragraph count, five of
  // paragraph, two of reference count and five of reference.
  EXPECT_EQ(help.IndexPosition(), 28);
  // Moves the stream away from the end of the last topic; the next topic must still go to 28.
  help.HelpStream().Seek(0);
  help.RecordContext(5);
  help.WriteTopic(CompiledTopic());
  // An empty topic takes six bytes, its type number and two zero counts.
  EXPECT_EQ(help.IndexPosition(), 34);
  help.Close();

  EXPECT_EQ(Host.FileContents("X.HLP"),
            "ZKQW"
            "\x46\x00\x00\x00"
            "\x22\x00\x00\x00"
            "\x10\x27"
            "\x01\x00"
            "\x02\x00\x00"
            "Hi"
            "\x01\x00"
            "\x07\x00\x00\x00\x02"
            "\x10\x27"
            "\x00\x00"
            "\x00\x00"
            "\x11\x27"
            "\x0A\x00"
            "\x0C\x00\x00\x00"
            "\xFF\xFF\xFF\xFF"
            "\x0C\x00\x00\x00"s +
                NoTopicEntries(2) + "\x1C\x00\x00\x00"s + NoTopicEntries(4));
}

TEST_F(HelpContainerTest, ReopenedFinishedFileIsUnchangedAndCloseWritesNothing) {
  Host.AddFile("X.HLP", HelloHelpFile);
  HelpContainer help = Reopen();

  EXPECT_FALSE(help.Changed());
  EXPECT_EQ(help.IndexPosition(), 26);
  // Setting context 1 made ten entries, and the stored index keeps the unused ones.
  ASSERT_EQ(help.Index().EntryCount(), 10);
  EXPECT_EQ(help.Index().Position(1), 12);
  EXPECT_EQ(help.Index().Position(0), NoTopic);
  help.Close();

  EXPECT_EQ(help.HelpStream().Status, StatusOk);
  EXPECT_EQ(Host.Calls(HostOperation::Write), 0);
  EXPECT_EQ(Host.FileContents("X.HLP"), HelloHelpFile);
}

TEST_F(HelpContainerTest, TopicWrittenIntoAFinishedFileTakesThePlaceOfTheIndex) {
  HelpContainer help = OverUpdateStream(HelloHelpFile);

  // Context 3 gets 26 (0x1A), where the old index begins. The six bytes of the empty topic go
  // there and the new index follows at 32 (0x20). It still holds the entry for context 1, because
  // the old index was read on opening.
  help.RecordContext(3);
  EXPECT_TRUE(help.Changed());
  help.WriteTopic(CompiledTopic());
  help.Close();

  EXPECT_EQ(Updated->Bytes,
            "ZKQW"
            "\x44\x00\x00\x00"
            "\x20\x00\x00\x00"s +
                HelloTopicRecord +
                "\x10\x27"
                "\x00\x00"
                "\x00\x00"
                "\x11\x27"
                "\x0A\x00"
                "\xFF\xFF\xFF\xFF"
                "\x0C\x00\x00\x00"
                "\xFF\xFF\xFF\xFF"
                "\x1A\x00\x00\x00"s +
                NoTopicEntries(6));
}

TEST_F(HelpContainerTest, StreamWithoutTheMagicIsWrittenAsNewOverItsBytes) {
  struct Case {
    std::string Before;
    std::string After;
  };
  const std::string oldBytes(30, 'A');
  // Four magic bytes alone are too few for a help file. Of the 30 old bytes the first 16 are
  // overwritten and the other 14 stay, so the size field says 22 (0x16).
  const Case cases[] = {
      {"", EmptyHelpFile},
      {"ZKQW", EmptyHelpFile},
      {oldBytes,
       "ZKQW"
       "\x16\x00\x00\x00"
       "\x0C\x00\x00\x00"
       "\x11\x27\x00\x00"s +
           oldBytes.substr(16)},
  };
  for (const Case& stream : cases) {
    SCOPED_TRACE(stream.Before.size());
    HelpContainer help = OverUpdateStream(stream.Before);
    EXPECT_TRUE(help.Changed());
    EXPECT_EQ(help.IndexPosition(), HelpHeaderSize);

    help.Close();

    EXPECT_EQ(Updated->Bytes, stream.After);
  }
}

// The header leads to a topic record that claims 37 paragraphs and ends
// after its count: every read past the end must give zeros, nothing more.
TEST_F(HelpContainerTest, TruncatedTopicRecordWhereTheIndexShouldBeReadsAsZeros) {
  Host.AddFile("X.HLP",
               "ZKQW"
               "\x36\x00\x00\x00"
               "\x0C\x00\x00\x00"
               "\x10\x27\x25\x00"s);
  HelpContainer help = Reopen();

  EXPECT_EQ(help.HelpStream().Status, StatusEndReached);
  // What the header leads to is read as a topic, not as an index, so the container goes on with an
  // empty index.
  EXPECT_EQ(help.Index().EntryCount(), 0);
  help.Close();
  // Opening left the container unchanged, so closing must not write the empty index over the file.
  EXPECT_EQ(Host.Calls(HostOperation::Write), 0);
}

TEST_F(HelpContainerTest, UnregisteredIndexTypeIsReportedOnOpening) {
  Host.AddFile("X.HLP", EmptyHelpFile);
  // With no types registered, the index record's type number cannot be matched to a Load function.
  const StreamRegistry unregistered;
  HelpContainer help(std::make_unique<BufferedFileStream>(Host, "X.HLP", ReadMode, 1024),
                     unregistered);

  EXPECT_EQ(help.HelpStream().Status, StatusReadUnknownType);
  // The detail of the error is the type number found in the file.
  EXPECT_EQ(help.HelpStream().ErrorDetail, TopicIndexTypeId);
  EXPECT_EQ(help.Index().EntryCount(), 0);
  EXPECT_FALSE(help.Changed());
  help.Close();
  EXPECT_EQ(Host.FileContents("X.HLP"), EmptyHelpFile);
}

}  // namespace
}  // namespace glosa
