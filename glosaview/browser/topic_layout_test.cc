/*
 * Checks LayOutTopic on small topics built in memory, on one compiled example and on one very long
 * text. Small helpers build the paragraphs and turn the laid-out lines back into strings, which
 * the tests compare at several widths before they look at cell offsets, line starts and reference
 * pieces. Layout positions count from 0 while a Reference gives its offset from 1, so the expected
 * numbers differ by one. A hex escape takes in the hex digits after it, so the letter that follows
 * \xFF in a literal must lie outside a to f.
 */
#include "glosaview/browser/topic_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"

namespace glosaview {

// GoogleTest finds this printer by argument-dependent lookup in the piece's own namespace, so it
// has to stay outside the anonymous one.
void PrintTo(const ReferencePiece& piece, std::ostream* out) {
  *out << "{line " << piece.Line << ", column " << piece.Column << ", " << piece.Length << "}";
}

namespace {

// A reference is given as target, offset and length; the offset runs on through the joined text of
// the paragraphs.
Topic TopicOf(std::vector<Paragraph> paragraphs, std::vector<Reference> references = {}) {
  Topic topic;
  topic.Paragraphs = std::move(paragraphs);
  topic.References = std::move(references);
  return topic;
}

Paragraph Wrapping(std::string text) {
  return Paragraph{true, std::move(text)};
}

Paragraph Fixed(std::string text) {
  return Paragraph{false, std::move(text)};
}

// Each line as its bytes, a cut line with ">" where its mark goes.
std::vector<std::string> Shown(const TopicLayout& layout) {
  std::vector<std::string> lines;
  for (const LayoutLine& line : layout.Lines) {
    std::string text;
    for (const LayoutCell& cell : line.Cells) text += static_cast<char>(cell.Byte);
    if (line.Cut) text += '>';
    lines.push_back(text);
  }
  return lines;
}

using Lines = std::vector<std::string>;

struct ReflowCase {
  int Width;
  Lines Expected;
};

TEST(TopicLayoutTest, ReflowsAWrappingParagraphToEachWidth) {
  // The blank at the end never shows. Width 20 holds "plain text file at a" exactly; at 4,
  // "Tinyed" is split into "Tiny" and "ed", and "edits" starts a new line rather than filling up
  // the one with "ed".
  const Topic topic = TopicOf({Wrapping("Tinyed edits one plain text file at a time. ")});
  const ReflowCase cases[] = {
      {80, {"Tinyed edits one plain text file at a time."}},
      {20, {"Tinyed edits one", "plain text file at a", "time."}},
      {16, {"Tinyed edits one", "plain text file", "at a time."}},
      {6, {"Tinyed", "edits", "one", "plain", "text", "file", "at a", "time."}},
      {4, {"Tiny", "ed", "edit", "s", "one", "plai", "n", "text", "file", "at a", "time", "."}},
  };
  for (const ReflowCase& reflow : cases) {
    EXPECT_EQ(Shown(LayOutTopic(topic, reflow.Width)), reflow.Expected) << reflow.Width;
  }
}

TEST(TopicLayoutTest, BreaksOnlyAtBlanksNeverAtByte255) {
  // With byte 255, "Read the" and "index" make 14 cells with a single break after "Read". With a
  // blank instead, "index first." fills the 12 exactly.
  EXPECT_EQ(Shown(LayOutTopic(TopicOf({Wrapping("Read the\xFFindex first. ")}), 12)),
            (Lines{"Read", "the\xFFindex", "first."}));
  EXPECT_EQ(Shown(LayOutTopic(TopicOf({Wrapping("Read the index first. ")}), 12)),
            (Lines{"Read the", "index first."}));
  // A tab is a blank too, shown as one cell.
  EXPECT_EQ(Shown(LayOutTopic(TopicOf({Wrapping("a\tb c ")}), 3)), (Lines{"a b", "c"}));
}

TEST(TopicLayoutTest, KeepsTheBlanksThatBeginARunAndDropsThoseAtABreak) {
  const Topic topic = TopicOf({Wrapping("  two  spaces here ")});
  EXPECT_EQ(Shown(LayOutTopic(topic, 20)), (Lines{"  two  spaces here"}));
  // "  two  spaces" would need 13 cells, so the break falls at the two inner blanks and both are
  // dropped.
  EXPECT_EQ(Shown(LayOutTopic(topic, 11)), (Lines{"  two", "spaces here"}));
  // A run of nothing but blanks is an empty line.
  EXPECT_EQ(Shown(LayOutTopic(TopicOf({Wrapping("     ")}), 3)), (Lines{""}));
}

TEST(TopicLayoutTest, EachParagraphBeginsALineAndLeadingEmptyLinesStay) {
  const Topic topic = TopicOf({Wrapping("See the editor. "), Fixed("\r  F1  Help\r  F2  Quit\r"),
                               Wrapping("\r\rText "), Wrapping("More\rafter a CR ")});
  // The last \r of the fixed paragraph ends its line and adds none; the two empty lines before
  // "Text" come from that paragraph's own two.
  EXPECT_EQ(Shown(LayOutTopic(topic, 40)), (Lines{"See the editor.", "", "  F1  Help", "  F2  Quit",
                                                  "", "", "Text", "More", "after a CR"}));
}

TEST(TopicLayoutTest, CutsFixedLinesAtTheWidthWithAMark) {
  const Topic topic = TopicOf({Fixed("  F1        help on the current subject\r  F2  save\r")});
  EXPECT_EQ(Shown(LayOutTopic(topic, 80)),
            (Lines{"  F1        help on the current subject", "  F2  save"}));
  // The mark takes the last column: 15 bytes and the mark here, 9 and the mark at width 10, where
  // "  F2  save" just fits and stays whole.
  EXPECT_EQ(Shown(LayOutTopic(topic, 16)), (Lines{"  F1        hel>", "  F2  save"}));
  EXPECT_EQ(Shown(LayOutTopic(topic, 10)), (Lines{"  F1     >", "  F2  save"}));
  EXPECT_EQ(Shown(LayOutTopic(topic, 1)), (Lines{">", ">"}));
}

TEST(TopicLayoutTest, ExpandsTabsOfFixedLinesToEveryEighthColumn) {
  // The first tab, byte 1, fills columns 1 to 7, so "b", byte 2, lands in column 8. The tab that
  // begins the second line fills eight cells.
  const TopicLayout layout = LayOutTopic(TopicOf({Fixed("a\tb\tc\r\td\r")}), 40);
  EXPECT_EQ(Shown(layout), (Lines{"a       b       c", "        d"}));
  // Every cell of a tab stands for the tab's byte.
  EXPECT_EQ(layout.Lines[0].Cells[7].Offset, 1);
  EXPECT_EQ(layout.Lines[0].Cells[8].Offset, 2);
}

TEST(TopicLayoutTest, CellsAndLinesKnowTheirPlaceInTheText) {
  const TopicLayout layout =
      LayOutTopic(TopicOf({Wrapping("one two three "), Fixed("\r  x\r")}), 8);
  // The first paragraph is bytes 0 to 13. The \r at 14 makes the empty line, the next line starts
  // at 15 and "x" is byte 17.
  ASSERT_EQ(Shown(layout), (Lines{"one two", "three", "", "  x"}));
  EXPECT_EQ(layout.Lines[1].Start, 8);
  EXPECT_EQ(layout.Lines[1].Cells[0].Offset, 8);
  EXPECT_EQ(layout.Lines[2].Start, 14);
  EXPECT_EQ(layout.Lines[3].Start, 15);
  EXPECT_EQ(layout.Lines[3].Cells[2].Offset, 17);
  EXPECT_EQ(layout.LineOf(0), 0);
  // Byte 7 is the blank dropped at the break and counts with the line before it.
  EXPECT_EQ(layout.LineOf(7), 0);
  EXPECT_EQ(layout.LineOf(10), 1);
  EXPECT_EQ(layout.LineOf(14), 2);
  EXPECT_EQ(layout.LineOf(99), 3);
  EXPECT_EQ(TopicLayout{}.LineOf(5), 0);
}

using Pieces = std::vector<ReferencePiece>;

TEST(TopicLayoutTest, PlacesReferencesWhereTheFilePutsThem) {
  // The worked example of a paragraph with references: "editor" at 9, "Keys"
  // at 32, "Help index" at 45 (counted from 1).
  const Topic topic =
      TopicOf({Wrapping("See the editor for details and Keys. "), Fixed("\r  F1  Help\xFFindex\r")},
              {{20, 9, 6}, {21, 32, 4}, {22, 45, 10}});
  const TopicLayout wide = LayOutTopic(topic, 40);
  EXPECT_EQ(wide.References[0], (Pieces{{0, 8, 6}}));
  EXPECT_EQ(wide.References[1], (Pieces{{0, 31, 4}}));
  EXPECT_EQ(wide.References[2], (Pieces{{2, 6, 10}}));

  const TopicLayout narrow = LayOutTopic(topic, 12);
  ASSERT_EQ(Shown(narrow),
            (Lines{"See the", "editor for", "details and", "Keys.", "", "  F1  Help\xFF>"}));
  EXPECT_EQ(narrow.References[0], (Pieces{{1, 0, 6}}));
  EXPECT_EQ(narrow.References[1], (Pieces{{3, 0, 4}}));
  // The cut hides the end of the third.
  EXPECT_EQ(narrow.References[2], (Pieces{{5, 6, 5}}));
}

TEST(TopicLayoutTest, SplitsAReferenceThatTheReflowBreaksIntoOnePieceALine) {
  // Blanks inside a reference's text, where a file has them, break like any
  // other; a reference wider than the line is broken with its word.
  const Topic topic =
      TopicOf({Wrapping("go to the cursor keys now "), Wrapping("a\xFFvery\xFFlong\xFFreference ")},
              {{7, 7, 15}, {8, 27, 21}});
  const TopicLayout layout = LayOutTopic(topic, 10);
  ASSERT_EQ(Shown(layout),
            (Lines{"go to the", "cursor", "keys now", "a\xFFvery\xFFlon", "g\xFFreferenc", "e"}));
  // The pieces add up to 13 of the 15 bytes: the blanks after "the" and "cursor" fall at breaks
  // and have no cell.
  EXPECT_EQ(layout.References[0], (Pieces{{0, 6, 3}, {1, 0, 6}, {2, 0, 4}}));
  EXPECT_EQ(layout.References[1], (Pieces{{3, 0, 10}, {4, 0, 10}, {5, 0, 1}}));
}

TEST(TopicLayoutTest, ReferencesAcrossLineEndsAndParagraphsAndEmptyOnes) {
  const Topic topic =
      TopicOf({Fixed(" ab\r cd\r"), Wrapping("ef gh ")}, {{1, 3, 4}, {2, 6, 5}, {3, 9, 0}});
  const TopicLayout layout = LayOutTopic(topic, 10);
  ASSERT_EQ(Shown(layout), (Lines{" ab", " cd", "ef gh"}));
  // Counted from 1, the first reference covers bytes 3 to 6: "b", the \r, which has no cell, a
  // blank and "c". The second covers 6 to 10, loses "c" to the first, and so begins at "d" and
  // runs on into "ef".
  EXPECT_EQ(layout.References[0], (Pieces{{0, 2, 1}, {1, 0, 2}}));
  // The first reference holds the bytes the two share.
  EXPECT_EQ(layout.References[1], (Pieces{{1, 2, 1}, {2, 0, 2}}));
  EXPECT_TRUE(layout.References[2].empty());
}

TEST(TopicLayoutTest, LaysOutACompiledTopic) {
  const HelpFile file = ParseHelpFile(
      "TINYED.HLP",
      testing_support::CompileWithGlosa(testing_support::ExampleSource(), "TINYED").HelpFile);
  const Topic& contents = file.Topics[0];
  const TopicLayout layout = LayOutTopic(contents, 40);
  const Lines shown = Shown(layout);
  ASSERT_GE(shown.size(), 5u);
  EXPECT_EQ(shown[0], "Tinyed is a small text editor for the");
  EXPECT_EQ(shown[1], "console. Choose a subject:");
  EXPECT_EQ(shown[2], "");
  EXPECT_EQ(shown[3], "  Introduction          what Tinyed is >");
  EXPECT_EQ(layout.References[0], (Pieces{{3, 2, 12}}));
}

// A forged topic longer than GLOSA writes is laid out up to the last blank
// before the cut; a reference that goes past it has no pieces.
TEST(TopicLayoutTest, ATextLongerThanGlosaWritesIsCutAtALineEnd) {
  std::string lines;
  while (lines.size() < 33000) lines += "0123456789\r";
  std::string words;
  while (words.size() < 40000) words += "words ";
  // The fixed text has 33000 bytes and the words 40002. The last word shown is bytes 65526 to
  // 65530; the second reference covers 65529 to 65533, so even its two bytes that are laid out
  // give no piece.
  const Topic topic = TopicOf({Fixed(lines), Wrapping(words)}, {{1, 1, 4}, {1, 65530, 5}});
  const TopicLayout layout = LayOutTopic(topic, 40);
  EXPECT_EQ(layout.Lines.back().Cells.back().Offset, 65530);
  EXPECT_EQ(layout.References[0], (Pieces{{0, 0, 4}}));
  EXPECT_TRUE(layout.References[1].empty());
}

}  // namespace
}  // namespace glosaview
