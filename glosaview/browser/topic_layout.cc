/*
 * Lays a topic out as lines of cells, each cell keeping the offset of the byte it came from.
 * LayOutTopic cuts the paragraphs into runs at their CRs, and LineBuilder turns a run into one
 * fixed line or into reflowed ones. References are traced last, by looking up the offsets of the
 * finished cells in a table of owners, so the line breaking need not know about them.
 */
#include "glosaview/browser/topic_layout.h"

#include <algorithm>
#include <string_view>

#include "glosa/helpfile/help_format.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

constexpr int TabStop = 8;

// Where a wrapping line may break; byte 255 is no blank.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The text of one paragraph cut into the runs between CRs: a run is laid
// out when a CR ends it or when it holds anything.
template <typename LayOutRun>
void ForEachRun(std::string_view text, int32_t base, LayOutRun layOutRun) {
  // A CR at the very end adds no empty run, but two in a row do: "a\r\rb" gives "a", "" and "b".
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = std::min(text.find(glosa::TextLineEnd, begin), text.size());
    layOutRun(text.substr(begin, end - begin), base + static_cast<int32_t>(begin));
    begin = end + 1;
  }
}

// Holds one line at a time and appends it to Lines on End. End moves the line out, so Begin must
// come before any further Add.
class LineBuilder {
 public:
  LineBuilder(int width, std::vector<LayoutLine>& lines) : Width(width), Lines(lines) {}

  void Begin(int32_t start) { Line = LayoutLine{{}, start, false}; }
  void End() { Lines.push_back(std::move(Line)); }
  int Used() const { return static_cast<int>(Line.Cells.size()); }
  bool Empty() const { return Line.Cells.empty(); }
  bool Full() const { return Used() >= Width; }
  void Add(char byte, int32_t offset) {
    Line.Cells.push_back({static_cast<unsigned char>(byte), offset});
  }

  void FixedRun(std::string_view run, int32_t base) {
    Begin(base);
    for (std::size_t i = 0; i < run.size(); ++i) {
      const int32_t offset = base + static_cast<int32_t>(i);
      if (run[i] != '\t') {
        Add(run[i], offset);
        continue;
      }
      // A tab gives at least one cell and fills up to the next stop: 5 cells from column 3, 8 from
      // column 8.
      do Add(' ', offset);
      while (Used() % TabStop != 0);
    }
    // At width 10 a run of 10 cells stays whole, while one of 11 is cut to 9.
    if (Used() > Width) {
      Line.Cells.resize(static_cast<std::size_t>(Width - 1));
      Line.Cut = true;
    }
    End();
  }

  // Greedy reflow: as many words on a line as fit, the blanks between
  // two lines dropped. Blanks that begin the run are the author's and stay.
  void WrappingRun(std::string_view run, int32_t base) {
    Begin(base);
    bool runStart = true;
    std::size_t at = 0;
    while (at < run.size()) {
      const std::size_t blanks = at;
      while (at < run.size() && IsBlank(run[at])) ++at;
      const std::size_t word = at;
      while (at < run.size() && !IsBlank(run[at])) ++at;
      // Only blanks were left. They are dropped, so a run of nothing but blanks becomes an empty
      // line.
      if (word == at) break;
      // The blanks count too: at width 10 with 6 cells used and 1 blank, a word of 3 fits and one
      // of 4 moves on. A tab counts as one cell here, unlike in FixedRun.
      const bool fits = Used() + static_cast<int>(at - blanks) <= Width;
      if (!fits && !Empty()) {
        End();
        Begin(base + static_cast<int32_t>(word));
      } else if (!Empty() || runStart) {
        // An indent as wide as the line or wider stops at its edge, and the word then begins on
        // the next line.
        for (std::size_t i = blanks; i < word && !Full(); ++i)
          Add(' ', base + static_cast<int32_t>(i));
      }
      // A word wider than the line is broken here: 25 letters at width 10 give lines of 10, 10 and
      // 5.
      for (std::size_t i = word; i < at; ++i) {
        if (Full()) {
          End();
          Begin(base + static_cast<int32_t>(i));
        }
        Add(run[i], base + static_cast<int32_t>(i));
      }
      runStart = false;
    }
    End();
  }

 private:
  int Width;
  std::vector<LayoutLine>& Lines;
  LayoutLine Line;
};

// For each byte of the text laid out, the first reference that covers it,
// or -1; a reference that goes past a cut text is left out.
std::vector<int> ReferenceOwners(const Topic& topic, std::size_t textLength) {
  std::vector<int> owners(textLength, -1);
  for (std::size_t i = 0; i < topic.References.size(); ++i) {
    const Reference& reference = topic.References[i];
    // Offsets count from 1, and 0 is taken as the first byte too: offset 5 with length 3 covers
    // bytes 4 to 6.
    const std::size_t first = reference.Offset == 0 ? 0 : reference.Offset - 1u;
    const std::size_t end = first + reference.Length;
    if (end > textLength) continue;
    for (std::size_t at = first; at < end; ++at) {
      if (owners[at] < 0) owners[at] = static_cast<int>(i);
    }
  }
  return owners;
}

void FindReferencePieces(const Topic& topic, std::size_t textLength, TopicLayout& layout) {
  layout.References.assign(topic.References.size(), {});
  if (topic.References.empty()) return;
  const std::vector<int> owners = ReferenceOwners(topic, textLength);
  for (int line = 0; line < static_cast<int>(layout.Lines.size()); ++line) {
    const std::vector<LayoutCell>& cells = layout.Lines[line].Cells;
    for (int column = 0; column < static_cast<int>(cells.size()); ++column) {
      const int owner = owners[static_cast<std::size_t>(cells[column].Offset)];
      if (owner < 0) continue;
      std::vector<ReferencePiece>& pieces = layout.References[owner];
      // A piece grows only while its cells touch on the same line; the cells of a tab share one
      // offset and so one owner.
      if (!pieces.empty() && pieces.back().Line == line &&
          pieces.back().Column + pieces.back().Length == column) {
        ++pieces.back().Length;
      } else {
        pieces.push_back({line, column, 1});
      }
    }
  }
}

}  // namespace

int TopicLayout::LineOf(int32_t offset) const {
  auto after = std::upper_bound(Lines.begin(), Lines.end(), offset,
                                [](int32_t at, const LayoutLine& line) { return at < line.Start; });
  return after == Lines.begin() ? 0 : static_cast<int>(after - Lines.begin()) - 1;
}

char32_t CellGlyph(unsigned char byte) {
  return static_cast<char>(byte) == glosa::HardBlank ? U' ' : glosa::Cp850ScreenGlyph(byte);
}

TopicLayout LayOutTopic(const Topic& topic, int width) {
  TopicLayout layout;
  // A width of 0 would have FixedRun resize a line to -1 cells.
  layout.Width = std::max(width, 1);
  LineBuilder builder(layout.Width, layout.Lines);
  int32_t base = 0;
  for (const Paragraph& paragraph : WritableParagraphs(topic)) {
    ForEachRun(paragraph.Text, base, [&](std::string_view run, int32_t at) {
      if (paragraph.Wraps) {
        builder.WrappingRun(run, at);
      } else {
        builder.FixedRun(run, at);
      }
    });
    // The whole paragraph counts, CRs and cut cells included, which keeps these offsets the same
    // as those of TextSearch's hits.
    base += static_cast<int32_t>(paragraph.Text.size());
  }
  FindReferencePieces(topic, static_cast<std::size_t>(base), layout);
  return layout;
}

}  // namespace glosaview
