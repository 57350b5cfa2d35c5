/*
 * Compiles small help sources held in memory and checks the bytes of the help file, the constants
 * of the unit, the warnings and what an observer is told. The fixture's Compile runs a source
 * through a TopicCompiler and keeps the help file in Help, which is empty until then and which the
 * fixture's readers walk by the sizes of its records. The observer tests go through HelpOf
 * instead, which builds a new compiler for each call, with a RecordingObserver that logs what it
 * hears and moves the source on after an error.
 */
#include "glosa/source/topic_compiler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "glosa/helpfile/help_container.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "glosa/streams/buffered_file_stream.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

// Copies the bytes out, since an offset in the file need not be aligned for an int32_t; the value
// is right where the host, like the file, puts the low byte first.
int32_t Int32At(const std::string& bytes, std::size_t offset) {
  int32_t value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

uint16_t Uint16At(const std::string& bytes, std::size_t offset) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) |
                               static_cast<uint8_t>(bytes[offset + 1]) << 8);
}

// Compiles a source held in memory and reads the help file back.
class TopicCompilerTest : public testing::Test {
 protected:
  // Compiler keeps a reference to Registry, so the types registered here, after it was built, are
  // there when Compile writes the help file.
  TopicCompilerTest() {
    Report.FollowLineCount(Lines.LineCount());
    RegisterHelpTypes(Registry);
  }

  void Compile(const std::string& source) {
    Host.AddFile("T.TXT", source);
    BufferedFileStream sourceStream(Host, "T.TXT", ReadMode, 1024);
    BufferedFileStream symbolStream(Host, "T.PAS", CreateMode, 1024);
    auto helpStream = std::make_unique<BufferedFileStream>(Host, "T.HLP", CreateMode, 1024);
    Compiler.CompileHelp(sourceStream, std::move(helpStream), symbolStream, "T.PAS");
    symbolStream.Close();
    Help = Host.FileContents("T.HLP");
  }

  int32_t IndexRecord() const { return Int32At(Help, 8); }
  uint16_t IndexEntries() const { return Uint16At(Help, IndexRecord() + 2); }
  // The index record is a word, the entry count, then a 4-byte position for each number from 0.
  // Nothing checks the range, so context must be below IndexEntries().
  int32_t PositionOf(int context) const { return Int32At(Help, IndexRecord() + 4 + 4 * context); }
  // Offsets of the topic records, in file order.
  std::vector<int32_t> Records() const {
    std::vector<int32_t> records;
    std::size_t at = 12;
    while (static_cast<int32_t>(at) < IndexRecord()) {
      records.push_back(static_cast<int32_t>(at));
      std::size_t next = at + 2;
      const int paragraphs = Uint16At(Help, next);
      next += 2;
      // A paragraph is a size word, one more byte and its text, hence 3 + size; a reference takes
      // 5 bytes. A topic with neither takes 2 + 2 + 2 = 6 bytes, so one at 12 is followed by one
      // at 18.
      for (int i = 0; i < paragraphs; ++i) next += 3 + Uint16At(Help, next);
      next += 2 + 5 * Uint16At(Help, next);
      at = next;
    }
    return records;
  }
  // The context number stored in the first reference of the record at offset.
  uint16_t FirstRefOf(int32_t record) const {
    std::size_t at = static_cast<std::size_t>(record) + 2;
    const int paragraphs = Uint16At(Help, at);
    at += 2;
    for (int i = 0; i < paragraphs; ++i) at += 3 + Uint16At(Help, at);
    return Uint16At(Help, at + 2);
  }

  // The order of these members matters: Report is built from Host and SourceName, Lines from
  // Report, and Compiler from Report, Lines and Registry.
  MemoryHost Host;
  std::string SourceName = "T.TXT";
  Diagnostics Report{Host, SourceName};
  LineReader Lines{Report};
  StreamRegistry Registry;
  TopicCompiler Compiler{Report, Lines, Registry};
  std::string Help;
};

TEST_F(TopicCompilerTest, TopicWithoutParagraphsIsDefinedAndWrittenEmpty) {
  Compile(".topic A\r\n.topic B\r\n");
  ASSERT_EQ(Records(), (std::vector<int32_t>{12, 18}));
  EXPECT_EQ(Help.substr(12, 6), std::string("\x10\x27\0\0\0\0", 6));
  EXPECT_EQ(PositionOf(3), 12);
  EXPECT_EQ(PositionOf(4), 18);
}

TEST_F(TopicCompilerTest, AllNamesOfAHeaderShareOneRecord) {
  // A takes 3, the first automatic number, B asks for 7, and C goes on from there with 8; nothing
  // takes 4, so its entry is -1.
  Compile(".topic A, B=7, C\r\ntext\r\n");
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(PositionOf(3), 12);
  EXPECT_EQ(PositionOf(7), 12);
  EXPECT_EQ(PositionOf(8), 12);
  EXPECT_EQ(PositionOf(4), -1);
}

TEST_F(TopicCompilerTest, NamesOfAHeaderAreDefinedFromTheLast) {
  testing_support::ExpectFatalError([this] { Compile(".topic aa, AA\r\n"); });
  // The header's list holds AA before aa, so aa is the one that meets an existing name, letter
  // case aside. The literal is split after \x82 because the f that follows would be read as part
  // of the hex escape.
  EXPECT_EQ(Host.Output().substr(0, 38),
            "Erreur: T.TXT(1): Red\x82"
            "finition de AA\r\n");
}

TEST_F(TopicCompilerTest, ReferencesGetNumbersAtOnceOrArePatchedBeforeTheTargetIsWritten) {
  // Self is 3, Early 4 and Late 20. The reference to Late is written before Late has a number and
  // gets its 20 afterwards.
  Compile(
      ".topic Self\r\nMe: {Self}.\r\n.topic Early\r\nForward {Late}.\r\n.topic Late=20\r\n"
      "Back to {early}.\r\n");
  const std::vector<int32_t> records = Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(FirstRefOf(records[0]), 3);
  EXPECT_EQ(FirstRefOf(records[1]), 20);
  EXPECT_EQ(FirstRefOf(records[2]), 4);
  EXPECT_EQ(Host.Output(), "");
}

// The unit's constants are named as the names were first met: a topic's
// own names before its references, whatever case those write them in.
TEST_F(TopicCompilerTest, ANameKeepsTheCaseOfItsHeaderOverThatOfItsTopicsReferences) {
  Compile(".topic Intro\r\nSee {INTRO} and {next}.\r\n.topic Next\r\n");
  const std::string unit = Host.FileContents("T.PAS");
  EXPECT_NE(unit.find("hcIntro "), std::string::npos) << unit;
  EXPECT_NE(unit.find("hcnext "), std::string::npos) << unit;
  EXPECT_EQ(unit.find("hcINTRO"), std::string::npos) << unit;
}

TEST_F(TopicCompilerTest, TextBeforeTheFirstHeaderIsAnUnnamedTopicThatLosesItsFirstLine) {
  // The blank line is skipped, then the first line with text is read in the header's place and
  // dropped. The unnamed topic uses up no number, so A is still 3.
  Compile("\r\nlost line\r\nSee {A}.\r\n.topic A\r\n");
  const std::vector<int32_t> records = Records();
  ASSERT_EQ(records.size(), 2u);
  // The unnamed record keeps "See A. " and its reference, patched to A.
  EXPECT_EQ(Help.substr(records[0] + 7, 7), "See A. ");
  EXPECT_EQ(FirstRefOf(records[0]), 3);
  EXPECT_EQ(PositionOf(3), records[1]);
}

TEST_F(TopicCompilerTest, BlankLinesBetweenAndAfterTopicsGiveNoExtraTopics) {
  Compile("\r\n\r\n.topic A\r\nx\r\n\r\n\r\n.topic B\r\ny\r\n\r\n\r\n");
  EXPECT_EQ(Records().size(), 2u);
}

TEST_F(TopicCompilerTest, HeaderOnTheLastLineWithoutLineEndIsATopic) {
  Compile(".topic A\r\nSee {B}.\r\n.topic B");
  EXPECT_EQ(Records().size(), 2u);
  EXPECT_EQ(FirstRefOf(12), 4);
  EXPECT_EQ(IndexEntries(), 10);
  EXPECT_EQ(Host.Output(), "");
}

TEST_F(TopicCompilerTest, SameExplicitNumberTwiceKeepsTheLaterTopic) {
  Compile(".topic A=5\r\nx\r\n.topic B=5\r\ny\r\n");
  const std::vector<int32_t> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(PositionOf(5), records[1]);
}

// Warnings is the whole console output, so an empty one means that nothing may be said. gtest
// finds PrintTo by the type of its argument and shows the name in place of the raw bytes.
struct SharingCase {
  const char* Name;
  std::string Source;
  std::string Warnings;
  friend void PrintTo(const SharingCase& c, std::ostream* out) { *out << c.Name; }
};

const std::string Taken = "Num\x82ro de contexte ";
const std::string GivenTo = "\" d\x82j\x85 donn\x82 \x85 \"";
const std::string SameIdentifier = "Identificateur hc";
const std::string SharedBy = " commun \x85 \"";

class SharingTest : public TopicCompilerTest, public testing::WithParamInterface<SharingCase> {};

// Warned at the later header, in the order of its names; nothing else changes.
TEST_P(SharingTest, NumbersAndIdentifiersOfTwoTopicsAreWarnedOf) {
  Compile(GetParam().Source);
  EXPECT_EQ(Host.Output(), GetParam().Warnings);
}

// C follows B=9 as 10, which A holds. Of C=5, D=5 only C is warned of, and told of B, the last
// topic to take 5; D shares it within its own topic. Identifiers are compared without letter case
// on 20 characters: Abcdefghijklmnopqrst is exactly 20, so a 1 or a u after it is cut off, while
// the name of 19 stays distinct.
INSTANTIATE_TEST_SUITE_P(
    Sources, SharingTest,
    testing::Values(
        SharingCase{"OneNumberTwice", ".topic A=5\r\nx\r\n.topic B=5\r\ny\r\n",
                    "Attention: T.TXT(3): " + Taken + "5 de \"B" + GivenTo + "A\"\r\n"},
        // The automatic numbering runs into an explicit number.
        SharingCase{"AutomaticNumberMeetsAnExplicitOne",
                    ".topic A=10\r\nx\r\n\r\n.topic B=9, C\r\ny\r\n",
                    "Attention: T.TXT(4): " + Taken + "10 de \"C" + GivenTo + "A\"\r\n"},
        // Each taker is told of the topic it takes the number from.
        SharingCase{"EachTakerIsToldOfTheTopicBefore",
                    ".topic A=5\r\n.topic B=5\r\n.topic C=5, D=5\r\n",
                    "Attention: T.TXT(2): " + Taken + "5 de \"B" + GivenTo + "A\"\r\n" +
                        "Attention: T.TXT(3): " + Taken + "5 de \"C" + GivenTo + "B\"\r\n"},
        // One topic may have one number under two names.
        SharingCase{"OneTopicOneNumberTwoNames", ".topic A=5, B=5\r\nx\r\n", ""},
        SharingCase{"CutNamesDifferingInCase",
                    ".topic Abcdefghijklmnopqrst1\r\nx\r\n.topic ABCDEFGHIJKLMNOPQRST2\r\n",
                    "Attention: T.TXT(3): " + SameIdentifier + "Abcdefghijklmnopqrst" + SharedBy +
                        "Abcdefghijklmnopqrst1\" et \"ABCDEFGHIJKLMNOPQRST2\"\r\n"},
        SharingCase{"CutNameSecondInAHeader",
                    ".topic Abcdefghijklmnopqrst\r\n.topic X, Abcdefghijklmnopqrstu\r\n",
                    "Attention: T.TXT(2): " + SameIdentifier + "Abcdefghijklmnopqrst" + SharedBy +
                        "Abcdefghijklmnopqrst\" et \"Abcdefghijklmnopqrstu\"\r\n"},
        SharingCase{"CutNamesOfOneHeader",
                    ".topic Abcdefghijklmnopqrst1, Abcdefghijklmnopqrst2\r\n",
                    "Attention: T.TXT(1): " + SameIdentifier + "Abcdefghijklmnopqrst" + SharedBy +
                        "Abcdefghijklmnopqrst1\" et \"Abcdefghijklmnopqrst2\"\r\n"},
        SharingCase{"NamesWithinTheCut",
                    ".topic Abcdefghijklmnopqrs\r\n.topic Abcdefghijklmnopqrst\r\n", ""}));

TEST_F(TopicCompilerTest, ConstantsOfOneIdentifierStayInTheUnit) {
  Compile(".topic Abcdefghijklmnopqrst1\r\n.topic Abcdefghijklmnopqrst2\r\n");
  const std::string unit = Host.FileContents("T.PAS");
  EXPECT_NE(unit.find("  hcAbcdefghijklmnopqrst = 3;\r\n  hcAbcdefghijklmnopqrst = 4;\r\n"),
            std::string::npos)
      << unit;
}

}  // namespace
}  // namespace glosa

namespace glosa {
namespace {

// Records what the compiler tells, and goes on after an error at the next
// line that begins with a dot.
class RecordingObserver : public TopicObserver {
 public:
  // Source is kept as a reference, so the string must outlive the observer; a temporary would not.
  explicit RecordingObserver(const std::string& source) : Source(source) {}

  void ParagraphCollected(const CompiledTopic& topic, LineNumber firstLine,
                          LineNumber lastLine) override {
    Seen.push_back("paragraph " + std::to_string(topic.ParagraphCount()) + " lines " +
                   std::to_string(firstLine) + "-" + std::to_string(lastLine));
  }
  void TopicCompiled(LineNumber headerLine, const TopicDefList& defs, const TopicRefs& refs,
                     std::span<ContextSymbol* const> entries) override {
    std::string names;
    // defs runs from the last name of the header to the first, so A, B is logged as B A; Key is in
    // capitals, so {c} is logged as C.
    for (const TopicDef& def : defs) names += " " + std::string(def.Name.View());
    std::string targets;
    for (const ContextSymbol* entry : entries) targets += " " + entry->Key;
    Seen.push_back("topic at " + std::to_string(headerLine) + ":" + names + ", " +
                   std::to_string(refs.Count()) + " refs to" + targets);
  }
  bool GoOnAfter(const RunTermination& end) override {
    Seen.push_back("error, exit code " + std::to_string(end.ExitCode));
    std::size_t lineEnd = 0;
    // Walks to the offset just after the last line read. If that line has no line end, npos + 1
    // gives 0, and the search below then starts at npos and finds nothing.
    for (LineNumber line = 0; line < Lines->LineCount(); ++line) {
      lineEnd = Source.find('\n', lineEnd) + 1;
    }
    // Starts one character back, on the line end itself, so that a header right after the last
    // line read is found. With no header left, at is the end of the source.
    const std::size_t header = Source.find("\n.", lineEnd - 1);
    const std::size_t at = header == std::string::npos ? Source.size() : header + 1;
    SourceStream->Seek(static_cast<int32_t>(at));
    Lines->ResumeAfter(static_cast<LineNumber>(
        std::count(Source.begin(), Source.begin() + static_cast<std::ptrdiff_t>(at), '\n')));
    return true;
  }

  std::vector<std::string> Seen;
  // HelpOf sets both pointers before it compiles, since GoOnAfter uses them; they point at its
  // locals, so they hold only until it returns.
  Stream* SourceStream = nullptr;
  LineReader* Lines = nullptr;

 private:
  const std::string& Source;
};

// The help file of a source compiled with the observer, if any.
std::string HelpOf(const std::string& source, RecordingObserver* observer) {
  MemoryHost host;
  const std::string name = "T.TXT";
  Diagnostics report(host, name);
  LineReader lines(report);
  report.FollowLineCount(lines.LineCount());
  StreamRegistry registry;
  RegisterHelpTypes(registry);
  TopicCompiler compiler(report, lines, registry);
  host.AddFile(name, source);
  BufferedFileStream sourceStream(host, name, ReadMode, 1024);
  BufferedFileStream symbolStream(host, "T.PAS", CreateMode, 1024);
  if (observer != nullptr) {
    observer->SourceStream = &sourceStream;
    observer->Lines = &lines;
    compiler.SetObserver(observer);
  }
  compiler.CompileHelp(sourceStream,
                       std::make_unique<BufferedFileStream>(host, "T.HLP", CreateMode, 1024),
                       symbolStream, "T.PAS");
  symbolStream.Close();
  return host.FileContents("T.HLP");
}

TEST(TopicObserverTest, LearnsOfEveryTopicAndChangesNoByte) {
  const std::string source = ".topic A, B\n{B} and {c}\n\n  fixed\n.topic C=9\nx\n";
  RecordingObserver observer(source);
  EXPECT_EQ(HelpOf(source, &observer), HelpOf(source, nullptr));
  EXPECT_EQ(observer.Seen,
            (std::vector<std::string>{"paragraph 1 lines 2-2", "paragraph 2 lines 3-4",
                                      "topic at 1: B A, 2 refs to B C", "paragraph 1 lines 6-6",
                                      "topic at 5: C, 0 refs to"}));
}

TEST(TopicObserverTest, MayGoOnAfterAnError) {
  // The error in A's paragraph comes before TopicCompiled is reached, so only B and C are logged
  // as topics.
  const std::string source = ".topic A\n{broken\nmore\n.topic B\n.topic C\n{C}\n";
  RecordingObserver observer(source);
  HelpOf(source, &observer);
  EXPECT_EQ(observer.Seen,
            (std::vector<std::string>{"error, exit code 1", "topic at 4: B, 0 refs to",
                                      "paragraph 1 lines 6-6", "topic at 5: C, 1 refs to C"}));
}

}  // namespace
}  // namespace glosa
