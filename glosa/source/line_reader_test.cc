#include "glosa/source/line_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "glosa/diagnostics/guarded_file_stream.h"
#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "language/source_encoding.h"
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
    std::string line(reader.ReadLine(*source));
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

// How a source reaches the reader: from a file, or from a pipe, which gives
// a few bytes at a time and cannot seek.
enum class SourceForm { File, Pipe };

// Each source is read with buffers of several sizes, so that line ends and
// UTF-8 sequences also fall across two refills.
std::vector<CountedLine> ReadAll(const std::string& source, std::size_t count, uint16_t bufferSize,
                                 SourceForm form) {
  MemoryHost host;
  const std::string name = "T.TXT";
  Diagnostics report(host, name);
  LineReader reader(report);
  if (form == SourceForm::File) {
    host.AddFile(name, source);
  } else {
    host.AddPipe(name, source, 3);
  }
  BufferedFileStream stream(host, name, ReadMode, bufferSize);
  std::vector<CountedLine> lines;
  for (std::size_t i = 0; i < count; ++i) {
    std::string line(reader.ReadLine(stream));
    lines.emplace_back(line, reader.LineCount());
  }
  stream.Close();
  return lines;
}

struct LinesCase {
  std::string Source;
  std::vector<CountedLine> Lines;
};

void ExpectLines(const std::vector<LinesCase>& cases) {
  for (const LinesCase& c : cases) {
    for (SourceForm form : {SourceForm::File, SourceForm::Pipe}) {
      for (uint16_t bufferSize : std::to_array<uint16_t>({1, 2, 3, 7, 1024})) {
        EXPECT_EQ(ReadAll(c.Source, c.Lines.size(), bufferSize, form), c.Lines)
            << "source " << testing::PrintToString(c.Source) << ", buffer of " << bufferSize
            << (form == SourceForm::Pipe ? ", through a pipe" : "");
      }
    }
  }
}

TEST(LineReaderLinesTest, SplitsTheSourceAtLineEnds) {
  const std::string longest(MaxSourceLine, 'x');
  ExpectLines({
      // After the last line end comes one empty line, then only the end.
      {"a\r\nbc\r\n", {{"a", 1}, {"bc", 2}, {"", 3}, {End, 3}, {End, 3}}},
      // A last line without a line end reads as if it had one.
      {"a\r\nlast", {{"a", 1}, {"last", 2}, {"", 3}, {End, 3}}},
      {"", {{"", 1}, {End, 1}, {End, 1}}},
      {"\r\n\r\n", {{"", 1}, {"", 2}, {"", 3}, {End, 3}}},
      // LF ends a line as CR LF does, also mixed with it.
      {"a\nb\r\nc\n\nd", {{"a", 1}, {"b", 2}, {"c", 3}, {"", 4}, {"d", 5}, {"", 6}, {End, 6}}},
      {"\n\r\n\n", {{"", 1}, {"", 2}, {"", 3}, {"", 4}, {End, 4}}},
      // A lone CR takes the next line's first character with it; the last
      // one has none to take.
      {"ab\rcd\ref\r", {{"ab", 1}, {"d", 2}, {"f", 3}, {"", 4}, {End, 4}}},
      {"x\rZy\r\n", {{"x", 1}, {"y", 2}, {"", 3}, {End, 3}}},
      {"x\r\r\ny", {{"x", 1}, {"", 2}, {"y", 3}, {"", 4}, {End, 4}}},
      // A zero of the source is an ordinary byte.
      {std::string("a\0b\r\n\0", 6),
       {{std::string("a\0b", 3), 1}, {std::string(1, '\0'), 2}, {"", 3}, {End, 3}}},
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
      {longest + "\r\n" + longest, {{longest, 1}, {longest, 2}, {"", 3}, {End, 3}}},
      {longest + "\n" + longest + "\r", {{longest, 1}, {longest, 2}, {"", 3}, {End, 3}}},
  });
}

// Written here in UTF-8, as the sources are.
TEST(LineReaderLinesTest, ReadsAUtf8SourceInCodePage850) {
  const std::string mark(Utf8ByteOrderMark);
  std::string longest;
  for (std::size_t i = 0; i < MaxSourceLine; ++i) longest += "é";
  ExpectLines({
      {mark + ".topic Entrée\r\nà\n",
       {{".topic Entr\x82"
         "e",
         1},
        {"\x85", 2},
        {"", 3}}},
      {"Noël ═╗\r\n", {{"No\x89l \xCD\xBB", 1}, {"", 2}, {End, 2}}},
      // The mark alone is enough, and it is dropped.
      {mark + "plain", {{"plain", 1}, {"", 2}, {End, 2}}},
      {mark, {{"", 1}, {End, 1}}},
      // The character after a lone CR is lost whole.
      {"a\ré b\rà", {{"a", 1}, {" b", 2}, {"", 3}, {End, 3}}},
      {longest + "\r\n", {{std::string(MaxSourceLine, '\x82'), 1}, {"", 2}}},
      // Code page 850 that is no UTF-8 stays as it is, even after a part
      // that could be.
      {"caf\x82\r\n", {{"caf\x82", 1}, {"", 2}}},
      {"é\r\n\x82", {{"\xC3\xA9", 1}, {"\x82", 2}}},
      {"é\xC3", {{"\xC3\xA9\xC3", 1}, {"", 2}}},
      {"\xEF\xBB", {{"\xEF\xBB", 1}, {"", 2}}},
      {"\xEF\xBB\xEF\xBB\xBF", {{"\xEF\xBB\xEF\xBB\xBF", 1}}},
      // ASCII reads alike either way: what follows settles how all is read.
      {"ab\r\ncd\r\n\xC3\xA9", {{"ab", 1}, {"cd", 2}, {"\x82", 3}, {"", 4}}},
      {"ab\r\ncd\r\n\xC3\xA9\xFF", {{"ab", 1}, {"cd", 2}, {"\xC3\xA9\xFF", 3}}},
      {"ab\r\xC3\xA9x\r\n", {{"ab", 1}, {"x", 2}, {"", 3}}},
      {"ab\r\xC3\xA9x\r\n\x82", {{"ab", 1}, {"\xA9x", 2}, {"\x82", 3}}},
  });
}

// Far beyond the first buffers, as in a long source that begins in English.
TEST(LineReaderLinesTest, ASourceIsSettledByItsBytesBeyondAsciiWhereverTheyStand) {
  const std::string ascii(100, 'a');
  std::string lines;
  for (int i = 0; i < 100; ++i) lines += ascii + "\r\n";
  // The lines, the UTF-8 line, the lines again, then the last line.
  const auto expected = [&](const std::string& accented, const std::string& last) {
    std::vector<CountedLine> read;
    for (int i = 0; i < 100; ++i) read.emplace_back(ascii, i + 1);
    read.emplace_back(accented, 101);
    for (int i = 0; i < 100; ++i) read.emplace_back(ascii, i + 102);
    read.emplace_back(last, 202);
    return read;
  };
  ExpectLines({
      {lines + "\xC3\xA9\r\n" + lines + "\xC3\xA0", expected("\x82", "\x85")},
      {lines + "\xC3\xA9\r\n" + lines + "\x82", expected("\xC3\xA9", "\x82")},
  });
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
  OpenSource("a\r\n");
  // The empty line after the last line end is the read past the end.
  EXPECT_EQ(Read(2), (std::vector<CountedLine>{{"a", 1}, {"", 2}}));
  reader.UnreadLine("");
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

TEST_F(LineReaderTest, ALineTheCompilerCannotTakeEndsTheRunAtThatLine) {
  const std::string tooLong(MaxSourceLine + 1, 'x');
  std::string tooManyAccents;
  for (std::size_t i = 0; i <= MaxSourceLine; ++i) tooManyAccents += "\xC3\xA9";
  const std::string mark(Utf8ByteOrderMark);
  const struct {
    std::string Rest;
    std::string Message;
  } cases[] = {
      {tooLong + "\r\n", MessageText(messages::LineTooLong)},
      {tooLong, MessageText(messages::LineTooLong)},
      {tooLong + "\xC3\xA9", MessageText(messages::LineTooLong)},
      {tooManyAccents + "\r\n", MessageText(messages::LineTooLong)},
      // The euro sign after three characters, and a character beyond the 16
      // bits.
      {"\xC3\xA9 5 \xE2\x82\xAC\r\n", MessageText(messages::MissingCharacter, "?", "U+20AC", 5)},
      {"\xF0\x9F\x98\x80", MessageText(messages::MissingCharacter, "?", "U+1F600", 1)},
      // Only a source with the byte-order mark can be UTF-8 and ill-formed.
      {"\xFF\r\n", MessageText(messages::IllFormedUtf8)},
  };
  for (const auto& c : cases) {
    MemoryHost console;
    Diagnostics report(console, sourceName);
    LineReader fresh(report);
    report.FollowLineCount(fresh.LineCount());
    const std::string start =
        c.Message == MessageText(messages::IllFormedUtf8) ? mark + "ok\r\n" : "ok\r\n";
    console.AddFile(sourceName, start + c.Rest);
    BufferedFileStream stream(console, sourceName, ReadMode, 1024);
    EXPECT_EQ(fresh.ReadLine(stream), "ok");
    testing_support::ExpectFatalError([&] { fresh.ReadLine(stream); });
    EXPECT_EQ(console.Output(), "Erreur: T.TXT(2): " + c.Message +
                                    "\r\n\r\n"
                                    "Appuyer sur Entr\x82"
                                    "e...\r\n")
        << testing::PrintToString(c.Rest);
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

const std::string Prompt =
    "\r\n\r\n"
    "Appuyer sur Entr\x82"
    "e...\r\n";

TEST_F(LineReaderTest, AnEndlessSourceMeetsTheLineLimitAtItsFirstLine) {
  host.AddDevice(sourceName, std::string(1, '\0'));
  source = std::make_unique<BufferedFileStream>(host, sourceName, ReadMode, DiskBufferSize);
  testing_support::ExpectFatalError([&] { reader.ReadLine(*source); });
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT(1): " + std::string(messages::LineTooLong.French) + Prompt);
}

// A pipe cannot go back over what it gave: what it gives before its
// encoding is settled is held back, up to MaxHeldBack bytes, past which
// well-formed UTF-8 is taken for what it is.
TEST_F(LineReaderTest, APipeHoldsBackAMegabyteAtMostToSettleItsEncoding) {
  std::string utf8;
  for (int i = 0; utf8.size() <= LineReader::MaxHeldBack; ++i) utf8 += "\xC3\xA9t\xC3\xA9\r\n";
  const std::string contents = utf8 + "caf\x82\r\n";
  const std::size_t lines = utf8.size() / 7;
  for (SourceForm form : {SourceForm::File, SourceForm::Pipe}) {
    MemoryHost console;
    Diagnostics report(console, sourceName);
    LineReader fresh(report);
    report.FollowLineCount(fresh.LineCount());
    if (form == SourceForm::File) {
      console.AddFile(sourceName, contents);
    } else {
      console.AddPipe(sourceName, contents, 4096);
    }
    BufferedFileStream stream(console, sourceName, ReadMode, DiskBufferSize);
    if (form == SourceForm::File) {
      // All of it is read first: the last line settles it.
      EXPECT_EQ(fresh.ReadLine(stream), "\xC3\xA9t\xC3\xA9");
    } else {
      for (std::size_t line = 0; line < lines; ++line) {
        ASSERT_EQ(fresh.ReadLine(stream), "\x82t\x82") << line;
      }
      testing_support::ExpectFatalError([&] { fresh.ReadLine(stream); });
      EXPECT_EQ(console.Output(), "Erreur: T.TXT(" + std::to_string(lines + 1) +
                                      "): " + std::string(messages::IllFormedUtf8.French) + Prompt);
    }
    stream.Close();
  }
}

// Stream positions end at MaxStreamSize: a source that goes on past it
// stops at the line that passes it.
TEST(LineReaderLimitTest, ASourcePastTheLargestPositionStopsAtTheLineThatPassesIt) {
  MemoryHost host;
  const std::string name = "HUGE.TXT";
  host.AddDevice(name, "line\r\n");
  Diagnostics report(host, name);
  LineReader reader(report);
  report.FollowLineCount(reader.LineCount());
  // A small buffer, so that lines lie across its ends: the reader reads no
  // further than the line it reads.
  GuardedFileStream source(host, report, name, ReadMode, 16);
  // Six lines and one byte before the limit, where the device's lines begin.
  source.Seek(MaxStreamSize - 37);
  for (int line = 1; line <= 6; ++line) EXPECT_EQ(reader.ReadLine(source), "line") << line;
  testing_support::ExpectFatalError([&] { reader.ReadLine(source); });
  EXPECT_EQ(host.Output(),
            "Erreur: HUGE.TXT(7): Fichier HUGE.TXT de plus de 2147483647 octets." + Prompt);
}

}  // namespace
}  // namespace glosa
