/*
 * Checks how header lines turn into names and context numbers, which lines are no headers, and
 * which end the run. Tables of lines drive the larger tests, with a new parser for each line
 * because the numbering carries on from one header to the next; the tests of that carrying on use
 * the fixture's single parser. Refused lines go through ParseFailing, which hands back how the run
 * ended. Warnings and error messages are read from the memory host's output.
 */
#include "glosa/source/topic_header_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

using Names = std::vector<std::pair<std::string, uint16_t>>;

// Keeps the order of the list, so a comparison also checks that the newest name comes first.
Names NamesOf(const TopicDefList& defs) {
  Names names;
  for (const TopicDef& def : defs) names.emplace_back(def.Name.Str(), def.Value);
  return names;
}

// Parses a line that must end the run; returns how it ended.
RunTermination ParseFailing(TopicHeaderParser& parser, const std::string& line) {
  // Puts the line into the message of any check that fails inside the helper, where the caller's
  // own text does not reach.
  SCOPED_TRACE("'" + line + "'");
  return testing_support::RunEndOf([&] { parser.ParseTopicHeader(line); });
}

class TopicHeaderParserTest : public ::testing::Test {
 protected:
  // Runs once all members are built, so lineCount, though declared after diagnostics, already
  // holds 3.
  TopicHeaderParserTest() { diagnostics.FollowLineCount(lineCount); }

  // The order of declaration matters: diagnostics is built from host and sourceName, and parser
  // keeps a reference to diagnostics.
  MemoryHost host;
  std::string sourceName = "T.TXT";
  Diagnostics diagnostics{host, sourceName};
  // Expected messages show this as the 3 in "T.TXT(3)".
  LineNumber lineCount = 3;
  TopicHeaderParser parser{diagnostics};
};

struct HeaderCase {
  std::string Line;
  // Newest first, as the parser lists them.
  Names Expected;
  // The last number given, not the highest: "A=0, B" leaves 1.
  int16_t CounterAfter;
  // Of what the line drops, and of names that make no constant.
  int Warnings = 0;
};

// Counts line ends, so it suits output where each report takes one line. An error would count as
// three, since its closing prompt adds a blank line and a line of its own.
int ReportsIn(const std::string& output) {
  int reports = 0;
  for (std::size_t at = 0; (at = output.find("\r\n", at)) != std::string::npos; at += 2) ++reports;
  return reports;
}

TEST_F(TopicHeaderParserTest, AssignsNumbersToEveryNameOfAHeader) {
  // A new parser's counter stands at 2, so the first automatic number is 3. In "A,,B" the first
  // comma separates, the second is taken as a name and gets 4, and B ends the list: one warning
  // for the name, one for the rest.
  const HeaderCase cases[] = {
      {".topic Welcome", {{"Welcome", 3}}, 3},
      {".TOPIC Editor=10, EditMenu, Keys = 20",
       {{"Keys", 20}, {"EditMenu", 11}, {"Editor", 10}},
       20},
      {"  .  Topic  Files ,Dirs", {{"Dirs", 4}, {"Files", 3}}, 4},
      {".tOpIc\bA\b,\bB", {{"B", 4}, {"A", 3}}, 4},
      {".topic A=007", {{"A", 7}}, 7},
      {".topic A=0, B", {{"B", 1}, {"A", 0}}, 1},
      {".topic A=8189", {{"A", 8189}}, 8189},
      {".topic A=000000000000000000000000000000012", {{"A", 12}}, 12},
      // Explicit numbers are not compared with earlier ones.
      {".topic A=5, B=5, C=4, D", {{"D", 5}, {"C", 4}, {"B", 5}, {"A", 5}}, 5},
      // The first token that is not "," ends the list.
      {".topic A B, C", {{"A", 3}}, 3, 1},
      {".topic A=5 6", {{"A", 5}}, 5, 1},
      // A name is whatever token comes.
      {".topic 12", {{"12", 3}}, 3},
      {".topic 2abc", {{"2abc", 3}}, 3},
      {".topic A,,B", {{",", 4}, {"A", 3}}, 4, 2},
      {".topic ,", {{",", 3}}, 3, 1},
      {".topic =5", {{"=", 3}}, 3, 2},
      {".topic \x90t\x82", {{"\x90", 3}}, 3, 2},
      {".topic\tA", {{"\t", 3}}, 3, 2},
  };
  for (const HeaderCase& c : cases) {
    TopicHeaderParser fresh(diagnostics);
    // The output grows over all cases, so only what this line added is counted.
    const std::size_t before = host.Output().size();
    EXPECT_EQ(NamesOf(fresh.ParseTopicHeader(c.Line)), c.Expected) << "'" << c.Line << "'";
    EXPECT_EQ(fresh.ContextCounter, c.CounterAfter) << "'" << c.Line << "'";
    EXPECT_EQ(ReportsIn(host.Output().substr(before)), c.Warnings) << "'" << c.Line << "'";
  }
}

// An explicit number moves the counter either way: after C=100 comes 101, after E=0 comes 1.
TEST_F(TopicHeaderParserTest, NumberingGoesOnAcrossHeaders) {
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic A, B")), (Names{{"B", 4}, {"A", 3}}));
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic C=100")), (Names{{"C", 100}}));
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic D")), (Names{{"D", 101}}));
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic E=0")), (Names{{"E", 0}}));
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic F")), (Names{{"F", 1}}));
}

// Leading spaces are skipped before the dot but a tab is not, so "\t.topic A" is plain text. Such
// lines neither move the counter nor warn.
TEST_F(TopicHeaderParserTest, LinesWithoutALeadingDotAreNoHeaders) {
  for (const std::string line :
       {"Some text", "\x1A", "", "   ", "x.topic A", "\t.topic A", "topic A"}) {
    EXPECT_TRUE(parser.ParseTopicHeader(line).empty()) << "'" << line << "'";
  }
  EXPECT_EQ(parser.ContextCounter, 2);
  EXPECT_EQ(host.Output(), "");
}

// Message is only the middle of the output; the test adds the place before it and the prompt after
// it.
struct ErrorCase {
  std::string Line;
  std::string Message;
};

TEST_F(TopicHeaderParserTest, MalformedHeadersEndTheRunWithTheirMessage) {
  const std::string topicExpected = "TOPIC attendu";
  // Split in two because a hex escape runs on over hex digits, and the "f" that follows would be
  // read as one.
  const std::string definitionExpected =
      "D\x82"
      "finition topic attendue";
  const std::string numberExpected = "Num\x82rique attendu";
  // Grouped by what is missing: the word after the dot, a name, or a number. 2147483648 counts as
  // no number at all, while 2147483647 is read and then refused as past the index.
  const ErrorCase cases[] = {
      {".topics A", topicExpected},
      {".top ic A", topicExpected},
      {".", topicExpected},
      {" .  ", topicExpected},
      {"..topic A", topicExpected},
      {".topic", definitionExpected},
      {".topic   ", definitionExpected},
      {".topic A,", definitionExpected},
      {".topic A, B ,  ", definitionExpected},
      {".topic A=", numberExpected},
      {".topic A=x", numberExpected},
      {".topic A=-1", numberExpected},
      {".topic A=12ab", numberExpected},
      {".topic A==5", numberExpected},
      {".topic A=$1F", numberExpected},
      {".topic A=\t5", numberExpected},
      {".topic A=2147483648", numberExpected},
      {".topic A=99999999999999999999999", numberExpected},
  };
  for (const ErrorCase& c : cases) {
    // A console for each case lets the whole output be compared, so a stray warning before the
    // error fails too.
    MemoryHost console;
    Diagnostics report(console, sourceName);
    report.FollowLineCount(lineCount);
    TopicHeaderParser fresh(report);
    EXPECT_EQ(ParseFailing(fresh, c.Line).ExitCode, 1) << "'" << c.Line << "'";
    EXPECT_EQ(console.Output(), "Erreur: T.TXT(3): " + c.Message +
                                    "\r\n\r\nAppuyer sur Entr\x82"
                                    "e...\r\n")
        << "'" << c.Line << "'";
  }
}

// The index holds context numbers 0 to 8189: a header that gives more is
// refused at its own line, explicit or automatic.
TEST_F(TopicHeaderParserTest, NumbersPastTheIndexEndTheRunNamingTheNumber) {
  // 32768 does not fit the 16-bit counter, yet the message must show it unchanged. In the last
  // case A takes 8189 and B would need 8190.
  const struct {
    std::string Line;
    std::string Number;
  } cases[] = {
      {".topic A=8190", "8190"},
      {".topic A=32768", "32768"},
      {".topic A=2147483647", "2147483647"},
      {".topic A=8189, B", "8190"},
  };
  for (const auto& c : cases) {
    MemoryHost console;
    Diagnostics report(console, sourceName);
    report.FollowLineCount(lineCount);
    TopicHeaderParser fresh(report);
    EXPECT_EQ(ParseFailing(fresh, c.Line).ExitCode, 1);
    EXPECT_EQ(console.Output(), "Erreur: T.TXT(3): Num\x82ro de contexte " + c.Number +
                                    " sup\x82rieur \x85 8189.\r\n\r\nAppuyer sur Entr\x82"
                                    "e...\r\n")
        << "'" << c.Line << "'";
  }
}

// Here the limit is reached across headers. The refused C leaves the counter at 8189, so it never
// holds a number past the index.
TEST_F(TopicHeaderParserTest, AnAutomaticNumberPastTheIndexIsRefused) {
  parser.ParseTopicHeader(".topic A=8188");
  EXPECT_EQ(NamesOf(parser.ParseTopicHeader(".topic B")), (Names{{"B", 8189}}));
  EXPECT_EQ(ParseFailing(parser, ".topic C").ExitCode, 1);
  EXPECT_EQ(parser.ContextCounter, 8189);
}

}  // namespace
}  // namespace glosa
