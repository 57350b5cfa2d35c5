/*
 * Checks how source lines become the paragraphs and references of a topic. The fixture feeds text
 * from an in-memory host through a buffered stream and a line reader into the collector, which
 * appends to a topic and a reference list that keep growing from one call to the next. Helpers
 * copy the results into plain comparable values. Limits are tried from both sides, at the largest
 * size that fits and one step past it, and a run that must end is judged by its console output.
 * The last tests call the end-of-paragraph rule and the blank replacement directly, without a
 * source.
 */
#include "glosa/source/paragraph_collector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

// Owns a copy of the name, which a ParsedRef gives only through its TopicRefs. Offset is the
// 1-based position of the shown text in the topic's text.
struct Ref {
  std::string Name;
  uint16_t Offset;
  uint8_t Length;

  bool operator==(const Ref&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails. Length is widened to
// int because a uint8_t would be streamed as a character.
void PrintTo(const Ref& ref, std::ostream* out) {
  *out << "(" << ref.Name << ", " << ref.Offset << ", " << int{ref.Length} << ")";
}

std::vector<Ref> RefsOf(const TopicRefs& refs) {
  std::vector<Ref> result;
  for (const ParsedRef& ref : refs) {
    result.push_back({std::string(refs.NameOf(ref)), ref.Offset, ref.Length});
  }
  return result;
}

// Code page 850, where 0x82 is "é". The literal is split after the escape because the "e" that
// follows is a hex digit and would be read as part of it.
const std::string PromptLines =
    "\r\n\r\nAppuyer sur Entr\x82"
    "e...\r\n";
// Built from PromptLines, which must stay above it: within one source file, constants like these
// are initialized in the order they are defined.
const std::string UnfinishedReferenceReport =
    "R\x82"
    "f\x82rence \x85 topic inachev\x82"
    "e." +
    PromptLines;

// The order of the members matters: diagnostics is built from host and sourceName, lines from
// diagnostics, and collector from both lines and diagnostics.
class ParagraphCollectorTest : public ::testing::Test {
 protected:
  // Ties reports to the reader's running count, so that a fatal error names the line just read.
  ParagraphCollectorTest() { diagnostics.FollowLineCount(lines.LineCount()); }

  void OpenSource(const std::string& contents) {
    host.AddFile(sourceName, contents);
    source = std::make_unique<BufferedFileStream>(host, sourceName, ReadMode, 1024);
  }

  // Needs OpenSource first, since source is null until then. Neither refs nor topic is cleared
  // here, so a second call adds to what the first one left.
  bool Collect() { return collector.CollectParagraph(*source, refs, topic); }

  // How a call that must end the run ended.
  RunTermination CollectFailing() {
    return testing_support::RunEndOf([this] { Collect(); });
  }

  MemoryHost host;
  std::string sourceName = "T.TXT";
  Diagnostics diagnostics{host, sourceName};
  LineReader lines{diagnostics};
  ParagraphCollector collector{lines, diagnostics};
  std::unique_ptr<Stream> source;
  TopicRefs refs;
  CompiledTopic topic;
};

TEST_F(ParagraphCollectorTest, CollectsATopicBodyParagraphByParagraph) {
  OpenSource(
      "See the {editor:EditorTopic} for details\r\n"
      "and {Keys}.\r\n"
      "\r\n"
      "  F1  {Help index:Index}\r\n"
      "  F2  Quit\r\n"
      ".topic Next\r\n");

  ASSERT_TRUE(Collect());
  ASSERT_EQ(topic.ParagraphCount(), 1u);
  EXPECT_EQ(topic.Paragraph(0).Wrap, 1);
  // Both line ends became a blank: 26 + 1 bytes for the first line and 9 + 1 for the second make
  // 37.
  EXPECT_EQ(topic.Paragraph(0).Text, "See the editor for details and Keys. ");
  EXPECT_EQ(topic.TextSize(), 37u);
  // The empty third line was read to end the paragraph, then put back, which lowers the count to 2
  // again.
  EXPECT_EQ(lines.LineCount(), 2);

  ASSERT_TRUE(Collect());
  ASSERT_EQ(topic.ParagraphCount(), 2u);
  EXPECT_EQ(topic.Paragraph(1).Wrap, 0);
  // The empty line put back before is read again here and becomes the leading CR. The blank inside
  // the shown text turns into 0xFF, while those around it stay.
  EXPECT_EQ(topic.Paragraph(1).Text, "\r  F1  Help\xFFindex\r  F2  Quit\r");
  EXPECT_EQ(topic.TextSize(), 66u);

  EXPECT_FALSE(Collect());
  EXPECT_EQ(topic.ParagraphCount(), 2u);
  EXPECT_EQ(topic.TextSize(), 66u);
  // Offsets run on through the topic. "Keys" follows 27 bytes of the first line and "and ", so it
  // stands at 32; "Index" follows 37 bytes, one CR and six characters, so it stands at 45.
  EXPECT_EQ(RefsOf(refs),
            (std::vector<Ref>{{"EditorTopic", 9, 6}, {"Keys", 32, 4}, {"Index", 45, 10}}));
  EXPECT_EQ(lines.ReadLine(*source), ".topic Next");
  EXPECT_EQ(lines.LineCount(), 6);
}

struct Paragraph {
  uint8_t Wrap;
  std::string Text;

  bool operator==(const Paragraph&) const = default;
};

void PrintTo(const Paragraph& paragraph, std::ostream* out) {
  *out << "(" << int{paragraph.Wrap} << ", '" << paragraph.Text << "')";
}

TEST_F(ParagraphCollectorTest, SplitsTheTextIntoWrappingAndFixedParagraphs) {
  const std::string end(EndOfSourceLine);
  // Only a blank in the first column makes a line fixed, so a tab or a backspace still wraps, and
  // an indented ".topic" is text. A line of byte 26 alone equals the end-of-source line and stops
  // collecting, even with more lines after it.
  const struct {
    std::string Source;
    std::vector<Paragraph> Paragraphs;
    // The line put back after the last paragraph.
    std::string Rest;
  } cases[] = {
      {"\r\n\r\nText\r\n\r\n\r\n.topic X\r\n", {{1, "\r\rText "}}, ".topic X"},
      {"Wrap one\r\n fixed\r\nwrap again\r\n.topic X\r\n",
       {{1, "Wrap one "}, {0, " fixed\r"}, {1, "wrap again "}},
       ".topic X"},
      {"one\r\ntwo  \r\n\r\n  three\r\n  four \r\n",
       {{1, "one two   "}, {0, "\r  three\r  four \r"}},
       end},
      {"   \r\n.topic X\r\n", {{0, "   \r"}}, ".topic X"},
      {"\x08"
       "a\r\n\tb\r\n  .topic X\r\n.topic Y\r\n",
       {{1,
         "\x08"
         "a \tb "},
        {0, "  .topic X\r"}},
       ".topic Y"},
      {"text\r\n\x1A\r\nmore\r\n", {{1, "text "}}, end},
      {"a\r\n.not a header\r\n", {{1, "a "}}, ".not a header"},
      {".topic X\r\n", {}, ".topic X"},
      {"\r\n\r\n.topic X\r\n", {}, ".topic X"},
      {"", {}, end},
      {"last line", {{1, "last line "}}, end},
      // A last line without a line end ends the paragraph as any other.
      {"para\r\n.topic X", {{1, "para "}}, ".topic X"},
  };
  for (const auto& c : cases) {
    MemoryHost files;
    Diagnostics report(files, sourceName);
    LineReader reader(report);
    ParagraphCollector fresh(reader, report);
    files.AddFile(sourceName, c.Source);
    BufferedFileStream stream(files, sourceName, ReadMode, 1024);
    TopicRefs found;
    CompiledTopic collected;
    while (fresh.CollectParagraph(stream, found, collected)) continue;
    std::vector<Paragraph> paragraphs;
    for (std::size_t i = 0; i < collected.ParagraphCount(); ++i) {
      paragraphs.push_back({collected.Paragraph(i).Wrap, std::string(collected.Paragraph(i).Text)});
    }
    EXPECT_EQ(paragraphs, c.Paragraphs) << "source '" << c.Source << "'";
    // Reading once more shows that the line which stopped the collector was not consumed. At the
    // end of the source the reader gives the same end line again.
    EXPECT_EQ(reader.ReadLine(stream), c.Rest) << "source '" << c.Source << "'";
    stream.Close();
  }
}

TEST_F(ParagraphCollectorTest, AnUnfinishedReferenceNamesItsLine) {
  OpenSource("ok\r\nsee {Index\r\n");
  EXPECT_EQ(CollectFailing().ExitCode, 1);
  EXPECT_EQ(host.Output(), "Erreur: T.TXT(2): " + UnfinishedReferenceReport);
}

// Lines of 199 characters, each with its separator 200 bytes, then one line
// that brings the paragraph to the given size.
std::string ParagraphOfSize(std::size_t size) {
  // The size counts separators and must be at least 1, because size - 1 would wrap around at 0.
  // The loop leaves 1 to 200 bytes for the last line.
  std::string source;
  for (int line = 0; size > 200; ++line, size -= 200) {
    source += std::string(199, static_cast<char>('a' + line % 26)) + "\r\n";
  }
  return source + std::string(size - 1, 'Z') + "\r\n";
}

std::string EmptyLines(std::size_t count) {
  std::string source;
  for (std::size_t i = 0; i < count; ++i) source += "\r\n";
  return source;
}

// The expected text of a wrapping paragraph: one blank for each CR LF. This holds for sources
// without markup and without leading empty lines.
std::string TextOfSource(const std::string& source) {
  std::string text;
  for (std::size_t start = 0, end; (end = source.find("\r\n", start)) != std::string::npos;
       start = end + 2) {
    text += source.substr(start, end - start) + " ";
  }
  return text;
}

TEST_F(ParagraphCollectorTest, AParagraphGrowsPastItsFirstBufferUpToTheLimit) {
  const std::string body = ParagraphOfSize(MaxParagraphText);
  OpenSource(body + ".topic X\r\n");
  ASSERT_TRUE(Collect());
  EXPECT_EQ(topic.Paragraph(0).Text, TextOfSource(body));
  EXPECT_EQ(topic.TextSize(), MaxParagraphText);
  EXPECT_EQ(lines.ReadLine(*source), ".topic X");
}

TEST_F(ParagraphCollectorTest, AParagraphPastTheLimitEndsTheRunAtTheLineThatMakesItTooLong) {
  OpenSource(ParagraphOfSize(MaxParagraphText + 1));
  EXPECT_EQ(CollectFailing().ExitCode, 1);
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT(164): " + std::string(messages::ParagraphTooLong.French) + PromptLines);
}

TEST_F(ParagraphCollectorTest, EmptyLinesBeforeAHeaderNeverMakeAParagraphTooLong) {
  // Empty lines are merely counted until a text line follows. Here a header follows, so no
  // paragraph is started and no limit is checked.
  OpenSource(EmptyLines(MaxParagraphText + 1) + ".topic X\r\n");
  EXPECT_FALSE(Collect());
  EXPECT_EQ(lines.ReadLine(*source), ".topic X");
  EXPECT_EQ(host.Output(), "");
}

TEST_F(ParagraphCollectorTest, EmptyLinesBeforeAParagraphCountAgainstItsLimit) {
  // The text line makes the leading CRs part of a paragraph of 32762 bytes.
  OpenSource(EmptyLines(MaxParagraphText) + "x\r\n");
  EXPECT_EQ(CollectFailing().ExitCode, 1);
  EXPECT_EQ(host.Output(), "Erreur: T.TXT(32761): " +
                               std::string(messages::ParagraphTooLong.French) + PromptLines);
}

// The limit counts the leading CRs too, and names the line that passes it.
TEST_F(ParagraphCollectorTest, ATopicTextPastSixteenBitsEndsTheRunAtItsLine) {
  OpenSource("a\r\n\r\nab\r\n");
  topic.AppendParagraph(0, std::string(65533, 'x'));
  EXPECT_TRUE(Collect());
  EXPECT_EQ(topic.TextSize(), 65535u);
  topic.Clear();
  topic.AppendParagraph(0, std::string(65534, 'x'));
  EXPECT_EQ(CollectFailing().ExitCode, 1);
  EXPECT_EQ(host.Output(), "Erreur: T.TXT(3): Topic de plus de 65535 octets." + PromptLines);
}

struct MarkupCase {
  std::string Line;
  std::string Text;
  std::vector<Ref> Refs;
};

TEST_F(ParagraphCollectorTest, ScanCrossRefsRemovesTheMarkupAndRecordsEachReference) {
  // In "{{{x}" the first two braces give one literal brace, so "x" stands at 2. A reference runs
  // to the next "}" and splits at its first colon, so "{a {b}" shows its inner brace and "{a:b:c}"
  // names "b:c". Hard blanks go into the shown text alone: a name taken from it keeps its ordinary
  // blank.
  const MarkupCase cases[] = {
      {"no markup: } and : stay", "no markup: } and : stay", {}},
      {"Use {{ to write a brace", "Use { to write a brace", {}},
      {"{{{x}", "{x", {{"x", 2, 1}}},
      {"x {{y} z", "x {y} z", {}},
      {"a {{", "a {", {}},
      {"{a:X} and {b:Y}", "a and b", {{"X", 1, 1}, {"Y", 7, 1}}},
      {"{x}{y}", "xy", {{"x", 1, 1}, {"y", 2, 1}}},
      {"{a b}",
       "a\xFF"
       "b",
       {{"a b", 1, 3}}},
      {"see {shown text:Target Name}.", "see shown\xFFtext.", {{"Target Name", 5, 10}}},
      {"{Index} see: x", "Index see: x", {{"Index", 1, 5}}},
      {"{a:b:c}", "a", {{"b:c", 1, 1}}},
      {"{a {b}", "a\xFF{b", {{"a {b", 1, 4}}},
      {"{}", "", {{"", 1, 0}}},
      {"{:Name}", "", {{"Name", 1, 0}}},
      {"{b:}", "b", {{"", 1, 1}}},
  };
  for (const MarkupCase& c : cases) {
    TopicRefs found;
    EXPECT_EQ(collector.ScanCrossRefs(c.Line, found, 0), c.Text) << "'" << c.Line << "'";
    EXPECT_EQ(RefsOf(found), c.Refs) << "'" << c.Line << "'";
  }
}

TEST_F(ParagraphCollectorTest, ReferencesAreAppendedAfterTheTopicsEarlierText) {
  TopicRefs found;
  // The offset passed in is where the line's text will begin: 100 + 0 + 1 gives 101, and 200 + 3 +
  // 1 gives 204 after "xy ".
  collector.ScanCrossRefs("{a}", found, 100);
  collector.ScanCrossRefs("xy {b}", found, 200);
  EXPECT_EQ(RefsOf(found), (std::vector<Ref>{{"a", 101, 1}, {"b", 204, 1}}));
}

TEST_F(ParagraphCollectorTest, AReferenceWithoutClosingBraceEndsTheRun) {
  // Stands in for a reader's count, as no source is read here. It is declared outside the loop so
  // that it outlives the reports that follow it.
  const LineNumber lineCount = 4;
  // A "}" before the brace does not close it, and "{{" is used up as a literal before the last
  // brace is looked at.
  for (const std::string text : {"see {Index", "{a:b", "}{", "x {{ {"}) {
    MemoryHost console;
    Diagnostics report(console, sourceName);
    report.FollowLineCount(lineCount);
    ParagraphCollector fresh(lines, report);
    TopicRefs found;
    testing_support::ExpectFatalError([&] { fresh.ScanCrossRefs(text, found, 0); });
    EXPECT_EQ(console.Output(), "Erreur: T.TXT(4): " + UnfinishedReferenceReport) << text;
  }
}

TEST_F(ParagraphCollectorTest, AReferencePastSixteenBitsOfTextEndsTheRun) {
  // The shown text would stand at 65534 + 1, the last offset that fits; one more gives 65536 and
  // is refused. No line has been read, so the report names the file without a line number.
  collector.ScanCrossRefs("{x}", refs, 65534);
  EXPECT_EQ(RefsOf(refs), (std::vector<Ref>{{"x", 65535, 1}}));
  testing_support::ExpectFatalError([&] { collector.ScanCrossRefs("{x}", refs, 65535); });
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT Topic de plus de 65535 octets.\r\nAppuyer sur Entr\x82"
            "e...\r\n");
}

TEST_F(ParagraphCollectorTest, MoreReferencesThanATopicHoldsEndTheRunAtTheirLine) {
  std::string line;
  for (int i = 0; i < 50; ++i) line += "{r}";
  // 131 lines of 50 references make 6550; the line after them passes 6553.
  std::string contents;
  for (int i = 0; i < 132; ++i) contents += line + "\r\n";
  OpenSource(contents);
  EXPECT_EQ(CollectFailing().ExitCode, 1);
  EXPECT_EQ(refs.Count(), 6553u);
  EXPECT_EQ(host.Output(),
            "Erreur: T.TXT(132): Topic de plus de 6553 r\x82"
            "f\x82rences." +
                PromptLines);
}

TEST(IsEndOfParagraphTest, DependsOnTheLineAndTheMode) {
  // Byte 26 ends a paragraph only as the whole line; two of them are ordinary text, which ends
  // just a fixed paragraph.
  const struct {
    std::string Line;
    bool Undecided, Wrapping, Fixed;
  } cases[] = {
      {"", true, true, true},
      {".topic X", true, true, true},
      {".", true, true, true},
      {"\x1A", true, true, true},
      {"\x1A\x1A", false, false, true},
      {"text", false, false, true},
      {"\ttab", false, false, true},
      {"\x08"
       "back",
       false, false, true},
      {" fixed", false, true, false},
      {"   ", false, true, false},
      {"  .topic X", false, true, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsEndOfParagraph(c.Line, ParagraphMode::Undecided), c.Undecided) << c.Line;
    EXPECT_EQ(IsEndOfParagraph(c.Line, ParagraphMode::Wrapping), c.Wrapping) << c.Line;
    EXPECT_EQ(IsEndOfParagraph(c.Line, ParagraphMode::Fixed), c.Fixed) << c.Line;
  }
}

// Stretches of every length up to three words, at every start, over bytes
// near to a blank: only the blanks within change.
TEST(ProtectBlanksTest, ChangesTheBlanksOfAnyStretchAsOneByOne) {
  std::string pattern;
  // "!" and 0x1F lie one above and one below a blank, and 0xA0 differs from it in the high bit
  // alone, which catches a word-wide test that ignores that bit or lets a carry through.
  for (int i = 0; i < 40; ++i) pattern += "  !\x1F\xA0 \xE0@"[i % 8];
  for (std::size_t start = 0; start < 8; ++start) {
    // Lengths below 8 take the byte loop, longer ones whole words. A length of 13 is done at 0 and
    // again at 5, so three bytes are visited twice. The pattern has 40 bytes, which leaves at
    // least 8 after the stretch to show a write past its end.
    for (std::size_t count = 0; start + count <= 32; ++count) {
      std::string line = pattern;
      ProtectBlanks(line, start, count);
      std::string expected = pattern;
      for (std::size_t i = start; i < start + count; ++i) {
        if (expected[i] == ' ') expected[i] = '\xFF';
      }
      EXPECT_EQ(line, expected) << start << " " << count;
    }
  }
}

TEST(ProtectBlanksTest, ReplacesOnlyTheSpacesOfTheStretch) {
  std::string line = "a b c\td e";
  // The stretch covers bytes 2 to 6, so the blanks at 1 and 7, just outside it, must stay.
  ProtectBlanks(line, 2, 5);
  EXPECT_EQ(line,
            "a b\xFF"
            "c\td e");
  ProtectBlanks(line, 0, 0);
  EXPECT_EQ(line,
            "a b\xFF"
            "c\td e");
  // Nine bytes take two overlapping words, at 0 and at 1; the hard blank already there is left as
  // it is.
  ProtectBlanks(line, 0, line.size());
  EXPECT_EQ(line,
            "a\xFF"
            "b\xFF"
            "c\td\xFF"
            "e");
}

}  // namespace
}  // namespace glosa
