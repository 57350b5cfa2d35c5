#include "glosa/source/line_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

const std::string End(EndOfSourceLine);

// A line as ReadLine gave it, with LineCount right after.
using CountedLine = std::pair<std::string, LineNumber>;

class LineReaderTest : public ::testing::Test {
 protected:
  LineReaderTest() { diagnostics.FollowLineCount(reader.LineCount()); }

  void OpenSource(const std::string& contents) {
    host.AddFile(sourceName, contents);
    source = std::make_unique<BufferedFileStream>(host, sourceName, ReadMode, 1024);
  }

  CountedLine Read() {
    std::string line = reader.ReadLine(*source);
    return {line, reader.LineCount()};
  }

  std::vector<CountedLine> Read(int count) {
    std::vector<CountedLine> lines;
    for (int i = 0; i < count; ++i) lines.push_back(Read());
    return lines;
  }

  MemoryHost host;
  std::string sourceName = "T.TXT";
  Diagnostics diagnostics{host, sourceName};
  LineReader reader{diagnostics};
  std::unique_ptr<Stream> source;
};

TEST_F(LineReaderTest, SplitsTheSourceAtEveryCrAndDropsTheByteAfterIt) {
  const std::string longest(MaxSourceLine, 'x');
  const struct {
    std::string Source;
    std::vector<CountedLine> Lines;
  } cases[] = {
      // After the last CR LF comes one empty line, then only the end.
      {"a\r\nbc\r\n", {{"a", 1}, {"bc", 2}, {"", 3}, {End, 3}, {End, 3}}},
      {"a\r\nlast", {{"a", 1}, {"last", 2}, {End, 2}, {End, 2}}},
      {"", {{"", 1}, {End, 1}, {End, 1}}},
      {"\r\n\r\n", {{"", 1}, {"", 2}, {"", 3}, {End, 3}}},
      // A lone CR takes the next line's first character with it.
      {"ab\rcd\ref\r", {{"ab", 1}, {"d", 2}, {"f", 3}, {End, 3}}},
      {"a\nb\nc", {{"a\nb\nc", 1}, {End, 1}}},
      {"x\rZy\r\n", {{"x", 1}, {"y", 2}, {"", 3}, {End, 3}}},
      // Only a failed read's zero is dropped, not a zero of the source.
      {std::string("a\0b\r\n\0", 6),
       {{std::string("a\0b", 3), 1}, {std::string(1, '\0'), 2}, {End, 2}}},
      // Byte 26 is an ordinary character; a line of it alone still counts.
      {"a\x1A"
       "b\r\n\x1A\r\nc\r\n",
       {{"a\x1A"
         "b",
         1},
        {End, 2},
        {"c", 3},
        {"", 4},
        {End, 4}}},
      {longest + "\r\n" + longest, {{longest, 1}, {longest, 2}, {End, 2}}},
      {longest + "\r", {{longest, 1}, {End, 1}}},
  };
  for (const auto& c : cases) {
    LineReader fresh(diagnostics);
    host.AddFile(sourceName, c.Source);
    BufferedFileStream stream(host, sourceName, ReadMode, 1024);
    std::vector<CountedLine> lines;
    for (std::size_t i = 0; i < c.Lines.size(); ++i) {
      std::string line = fresh.ReadLine(stream);
      lines.emplace_back(line, fresh.LineCount());
    }
    EXPECT_EQ(lines, c.Lines) << "source '" << c.Source << "'";
    stream.Close();
  }
}

TEST_F(LineReaderTest, AnUnreadLineComesBackWithoutReading) {
  OpenSource("a\r\nb\r\nc\r\n");
  EXPECT_EQ(Read(), (CountedLine{"a", 1}));
  reader.UnreadLine("a");
  EXPECT_EQ(reader.LineCount(), 0);
  EXPECT_EQ(Read(), (CountedLine{"a", 1}));
  // The line put back need not be the one read: the stream is not touched.
  reader.UnreadLine("other");
  EXPECT_EQ(Read(2), (std::vector<CountedLine>{{"other", 1}, {"b", 2}}));
}

TEST_F(LineReaderTest, ASecondUnreadReplacesTheFirstAndLowersTheCountAgain) {
  OpenSource("a\r\nb\r\nc\r\n");
  Read(2);
  reader.UnreadLine("b");
  reader.UnreadLine("x");
  EXPECT_EQ(reader.LineCount(), 0);
  EXPECT_EQ(Read(2), (std::vector<CountedLine>{{"x", 1}, {"c", 2}}));
}

TEST_F(LineReaderTest, OnceTheSourceHasFailedALinePutBackIsLost) {
  OpenSource("a\r\nlast");
  EXPECT_EQ(Read(2), (std::vector<CountedLine>{{"a", 1}, {"last", 2}}));
  reader.UnreadLine("last");
  // The count still goes down, but no longer up.
  EXPECT_EQ(Read(), (CountedLine{End, 1}));
  reader.UnreadLine(End);
  reader.UnreadLine(End);
  EXPECT_EQ(Read(), (CountedLine{End, -1}));
}

TEST_F(LineReaderTest, SkipEmptyLinesPutsBackTheFirstNonEmptyLine) {
  OpenSource("\r\n\r\n   \r\n\r\nx\r\n");
  reader.SkipEmptyLines(*source);
  EXPECT_EQ(reader.LineCount(), 2);
  EXPECT_EQ(Read(), (CountedLine{"   ", 3}));
  reader.SkipEmptyLines(*source);
  EXPECT_EQ(Read(), (CountedLine{"x", 5}));
}

TEST_F(LineReaderTest, SkipEmptyLinesStopsAtTheEndOfTheSource) {
  OpenSource("x\r\n\r\n\r\n");
  Read();
  reader.SkipEmptyLines(*source);
  // Lines 2 to 4 were empty, and the end of the source was put back.
  EXPECT_EQ(reader.LineCount(), 3);
  EXPECT_EQ(Read(), (CountedLine{End, 3}));
}

TEST_F(LineReaderTest, ALineLongerThanTheLimitEndsTheRunAtThatLine) {
  const std::string tooLong(MaxSourceLine + 1, 'x');
  for (const std::string& rest : {tooLong + "\r\n", tooLong}) {
    MemoryHost console;
    Diagnostics report(console, sourceName);
    LineReader fresh(report);
    report.FollowLineCount(fresh.LineCount());
    console.AddFile(sourceName, "ok\r\n" + rest);
    BufferedFileStream stream(console, sourceName, ReadMode, 1024);
    EXPECT_EQ(fresh.ReadLine(stream), "ok");
    testing_support::ExpectFatalError([&] { fresh.ReadLine(stream); });
    EXPECT_EQ(console.Output(), "Erreur: T.TXT(2): " + std::string(messages::LineTooLong) +
                                    "\r\n\r\n"
                                    "Appuyer sur Entr\x82"
                                    "e...\r\n");
    stream.Close();
  }
}

TEST_F(LineReaderTest, CountsPastTheRangeOfSixteenBits) {
  std::string contents;
  for (int i = 0; i < 40000; ++i) contents += "line\r\n";
  OpenSource(contents + std::string(MaxSourceLine + 1, 'x'));
  for (int i = 0; i < 40000; ++i) reader.ReadLine(*source);
  EXPECT_EQ(reader.LineCount(), 40000);
  testing_support::ExpectFatalError([&] { reader.ReadLine(*source); });
  EXPECT_EQ(host.Output().substr(0, 22), "Erreur: T.TXT(40001): ");
}

}  // namespace
}  // namespace glosa
