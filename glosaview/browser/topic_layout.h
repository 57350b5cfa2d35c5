#ifndef GLOSAVIEW_BROWSER_TOPIC_LAYOUT_H
#define GLOSAVIEW_BROWSER_TOPIC_LAYOUT_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// One character cell of a laid-out line: the code page 850 byte it shows
// and where that byte stands in the topic's text (from 0). A tab takes
// several cells, each with the tab's place.
struct LayoutCell {
  unsigned char Byte = ' ';
  int32_t Offset = 0;
};

struct LayoutLine {
  std::vector<LayoutCell> Cells;
  // The place in the text the line begins at; for an empty line, its CR.
  int32_t Start = 0;
  // A fixed line longer than the width: its last column is kept for the
  // mark that says so, and the cells stop before it.
  bool Cut = false;
};

// The cells one reference covers on one line; a reference that the reflow
// breaks across lines has one piece a line.
struct ReferencePiece {
  int Line = 0;
  int Column = 0;
  int Length = 0;
  friend bool operator==(const ReferencePiece&, const ReferencePiece&) = default;
};

struct TopicLayout {
  int Width = 0;
  std::vector<LayoutLine> Lines;
  // Entry i: the pieces of the topic's reference i, top to bottom; none
  // for a reference with no text, or whose text the cut hides.
  std::vector<std::vector<ReferencePiece>> References;

  // The line that shows the place in the text, or the nearest line before
  // it; 0 for an empty layout.
  int LineOf(int32_t offset) const;
};

// What a cell shows: the hard blank, which only keeps words together, as a
// blank, and the control bytes as a PC's screen font draws them.
char32_t CellGlyph(unsigned char byte);
// In the last column of a fixed line cut at the width.
inline constexpr char32_t CutMark = U'\u00BB';

// Lays the topic out in lines of at most width cells (width >= 1):
// wrapping paragraphs are reflowed at blanks (byte 255 never breaks, a word
// wider than the line is broken where the line ends), fixed paragraphs keep
// their lines and are cut at the width. Each paragraph begins a line, and
// a CR ends one in either kind, so leading empty lines stay. A text longer
// than GLOSA writes is laid out up to the cut of WritableParagraphs.
TopicLayout LayOutTopic(const Topic& topic, int width);

}  // namespace glosaview

#endif
