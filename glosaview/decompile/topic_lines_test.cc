// Lines that no source line holds (253 characters): the closest source
// writes them on several lines, or cuts them where the paragraph has no
// room for the bytes a split adds, and GLOSA compiles it.

#include "glosaview/decompile/topic_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosa/helpfile/help_format.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "language/source_line.h"

namespace glosaview {
namespace {

struct LongLineCase {
  const char* What;
  Paragraph Written;
  std::vector<SourceReference> References;
  // The problem told, and the paragraph that GLOSA compiles the lines to.
  std::string Problem;
  std::string Compiled;
};

// The paragraph the lines give, as GLOSA compiles them in a topic of their
// own; fails the test when GLOSA refuses them.
Paragraph CompiledFrom(const std::vector<std::string>& lines) {
  std::string source = ".topic A\r\n";
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), glosa::MaxSourceLine);
    source += line + "\r\n";
  }
  const testing_support::CompiledHelp compiled = testing_support::CompileWithGlosa(source);
  EXPECT_EQ(compiled.ExitCode, 0) << compiled.Console;
  const HelpFile file = ParseHelpFile("A.HLP", compiled.HelpFile);
  if (file.Topics.empty() || file.Topics[0].Paragraphs.empty()) return {};
  return file.Topics[0].Paragraphs[0];
}

std::string Repeated(char c, std::size_t count) {
  return std::string(count, c);
}

std::vector<LongLineCase> Cases() {
  const std::string line253 = "paragraphe 1, ligne 1: ";
  const std::string tooLong = " caractères, plus que les 253 d'une ligne de source; ";
  return {
      // A blank leads the continuation of a fixed line.
      {"FixedLine",
       {false, " " + Repeated('x', 299) + "\r"},
       {},
       line253 + "300" + tooLong + "elle est écrite sur 2 lignes",
       " " + Repeated('x', 252) + "\r " + Repeated('x', 47) + "\r"},
      // Where the text has a blank there, the continuation begins with it.
      {"FixedLineWithABlank",
       {false, " " + Repeated('x', 251) + " " + Repeated('y', 100) + "\r"},
       {},
       line253 + "353" + tooLong + "elle est écrite sur 2 lignes",
       " " + Repeated('x', 251) + "\r " + Repeated('y', 100) + "\r"},
      // The compiler joins the lines of a wrapping paragraph by a blank.
      {"WrappingWord",
       {true, Repeated('w', 600) + " "},
       {},
       line253 + "600" + tooLong + "elle est écrite sur 3 lignes",
       Repeated('w', 253) + " " + Repeated('w', 253) + " " + Repeated('w', 94) + " "},
      // A reference is never cut: the line goes on before it.
      {"ReferenceAtTheLimit",
       {false, " " + Repeated('x', 250) + "link" + Repeated('z', 10) + "\r"},
       {{251, 4, "Link"}},
       line253 + "272" + tooLong + "elle est écrite sur 2 lignes",
       " " + Repeated('x', 250) + "\r link" + Repeated('z', 10) + "\r"},
      // A wrapping line may not begin with a dot: no split, the rest is cut.
      {"Dots",
       {true, "a" + Repeated('.', 299) + " "},
       {},
       line253 + "300" + tooLong + "elle est coupée après 253 caractères",
       "a" + Repeated('.', 252) + " "},
      // A shown text that no line holds with its markup is cut too.
      {"LongReference",
       {false, " " + Repeated('r', 255) + "\r"},
       {{1, 255, "Name"}},
       "la référence 1 «" + Repeated('r', 255) +
           "» ne tient pas sur une ligne de source: son texte est coupé après 245 caractères",
       " " + Repeated('r', 245) + "\r " + Repeated('r', 10) + "\r"},
  };
}

TEST(TopicLinesTest, ALineThatNoSourceLineHoldsIsSplitOrCutAndCompiles) {
  for (const LongLineCase& c : Cases()) {
    SCOPED_TRACE(c.What);
    Topic topic;
    topic.Paragraphs = {c.Written};
    SourceProblems problems;
    const std::vector<std::string> lines = TopicLines(topic, c.References, "topic A", problems);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().What, c.Problem);
    EXPECT_EQ(problems.front().Place, "topic A");
    EXPECT_EQ(CompiledFrom(lines).Text, c.Compiled);
  }
}

// Each split adds a byte or two: where the paragraph would pass its limit,
// the line is cut instead.
TEST(TopicLinesTest, WhereTheParagraphHasNoRoomLeftTheRestIsCut) {
  std::string text;
  while (text.size() + 301 <= glosa::MaxParagraphText) text += " " + Repeated('x', 299) + "\r";
  text.insert(0, Repeated('\r', glosa::MaxParagraphText - text.size()));
  Topic topic;
  topic.Paragraphs = {{false, text}};
  SourceProblems problems;
  const std::vector<std::string> lines = TopicLines(topic, {}, "topic A", problems);
  const Paragraph compiled = CompiledFrom(lines);
  EXPECT_LE(compiled.Text.size(), glosa::MaxParagraphText);
  EXPECT_NE(problems.back().What.find("elle est coupée après"), std::string::npos);
}

// A forged topic longer than GLOSA writes: the closest source keeps it up
// to the last line end before the cut, without the references past it, and
// GLOSA compiles that back.
TEST(TopicLinesTest, ATopicLongerThanGlosaWritesIsCutAndCompiles) {
  std::string words;
  while (words.size() < 30000) words += "word ";
  Topic topic;
  topic.Paragraphs = {{true, words}, {true, "\r" + words}, {true, "\r" + words}};
  const std::vector<SourceReference> references = {{0, 4, "A"}, {glosa::MaxTopicText - 2, 4, "A"}};
  SourceProblems problems;
  const std::vector<std::string> lines = TopicLines(topic, references, "topic A", problems);
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_EQ(problems[0].What,
            "le texte du topic a 90002 octets, plus que ne comptent les positions des "
            "références: il est coupé après 65532 octets");
  EXPECT_EQ(problems[1].What, "la référence 2 se trouve après la coupure du texte: elle est omise");
  std::string source = ".topic A\r\n";
  for (const std::string& line : lines) source += line + "\r\n";
  const testing_support::CompiledHelp compiled = testing_support::CompileWithGlosa(source);
  ASSERT_EQ(compiled.ExitCode, 0) << compiled.Console;
  const Topic back = ParseHelpFile("A.HLP", compiled.HelpFile).Topics[0];
  EXPECT_EQ(TopicText(back), TopicText(topic).substr(0, 65532));
  EXPECT_EQ(back.References.size(), 1u);
}

}  // namespace
}  // namespace glosaview
