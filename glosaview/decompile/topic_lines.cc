#include "glosaview/decompile/topic_lines.h"

#include <algorithm>
#include <optional>

#include "glosa/helpfile/help_format.h"
#include "glosaview/decompile/source_texts.h"
#include "glosaview/reader/shown_text.h"
#include "language/header_tokens.h"
#include "language/source_line.h"

namespace glosaview {

namespace {

using glosa::EndOfSourceLine;
using glosa::HardBlank;
using glosa::HeaderStart;
using glosa::TextLineEnd;
constexpr char LineFeed = '\n';
constexpr char Blank = ' ';
constexpr char OpenBrace = '{';
constexpr char CloseBrace = '}';
constexpr char Colon = ':';
// A continuation of a fixed line begins with a blank, which may have to be
// added.
constexpr std::size_t LeadingBlank = 1;

class TopicLineWriter {
 public:
  TopicLineWriter(const Topic& topic, std::vector<SourceReference> references,
                  const std::string& place, SourceProblems& problems)
      : WholeSize(TopicTextSize(topic)),
        Paragraphs(WritableParagraphs(topic)),
        Text(Joined(Paragraphs)),
        References(std::move(references)),
        Place(place),
        Problems(problems) {}

  std::vector<std::string> Lines() {
    CheckTopic();
    TopicRoom = RoomLeft(Text.size(), glosa::MaxTopicText);
    CheckReferences();
    Written.assign(References.size(), false);
    ComputeCosts();
    std::size_t start = 0;
    for (std::size_t number = 0; number < Paragraphs.size(); ++number) {
      WriteParagraph(number, start);
      start += Paragraphs[number].Text.size();
    }
    for (std::size_t reference = 0; reference < References.size(); ++reference) {
      if (!Written[reference] && !Dropped(reference)) {
        Problem(source_texts::ReferenceOnNoLine(static_cast<int>(reference) + 1));
      }
    }
    return std::move(Output);
  }

 private:
  void Problem(std::string what) { Problems.push_back({Place, std::move(what)}); }

  void CheckTopic() {
    if (WholeSize > Text.size()) Problem(source_texts::TopicTooLong(WholeSize, Text.size()));
    if (References.size() > static_cast<std::size_t>(glosa::MaxTopicRefs)) {
      Problem(source_texts::TooManyReferences(References.size(), glosa::MaxTopicRefs));
    }
  }

  // Shown texts must be what a reference's braces can hold, and the
  // references in the order of the text, one after the other.
  void CheckReferences() {
    DroppedReferences.assign(References.size(), false);
    std::size_t end = 0;
    for (std::size_t index = 0; index < References.size(); ++index) {
      SourceReference& reference = References[index];
      const int number = static_cast<int>(index) + 1;
      if (reference.Start + reference.Length > Text.size()) {
        Problem(source_texts::ReferencePastCut(number));
        DroppedReferences[index] = true;
        continue;
      }
      if (reference.Start < end) {
        Problem(source_texts::ReferenceOverlaps(number));
        DroppedReferences[index] = true;
        continue;
      }
      end = reference.Start + reference.Length;
      const std::string_view shown =
          std::string_view(Text).substr(reference.Start, reference.Length);
      if (const std::optional<std::string> what = UnwritableIn(shown)) {
        Problem(source_texts::ReferenceText(number, ShownText(shown), *what));
      }
      FitOnALine(reference, number);
    }
  }

  // A reference's markup that no line can hold has its shown text cut, so
  // that it fits even after the blank that leads a fixed line; the rest of
  // the text follows it.
  void FitOnALine(SourceReference& reference, int number) {
    const std::size_t room = glosa::MaxSourceLine - LeadingBlank;
    if (reference.Length + MarkupLength(reference) <= room) return;
    const std::size_t markup = 3 + reference.Name.size();
    const std::size_t kept = markup < room ? room - markup : 0;
    Problem(source_texts::ReferenceCut(
        number, ShownText(std::string_view(Text).substr(reference.Start, reference.Length)), kept));
    reference.Length = kept;
  }

  static std::string Joined(const std::vector<Paragraph>& paragraphs) {
    std::string text;
    for (const Paragraph& paragraph : paragraphs) text += paragraph.Text;
    return text;
  }

  static std::size_t RoomLeft(std::size_t size, std::size_t limit) {
    return size < limit ? limit - size : 0;
  }

  static std::optional<std::string> UnwritableIn(std::string_view shown) {
    if (shown.find(Blank) != std::string_view::npos) return source_texts::BlankCharacter();
    if (shown.find(TextLineEnd) != std::string_view::npos) return source_texts::LineEndCharacter();
    if (shown.find(LineFeed) != std::string_view::npos) return source_texts::LineFeedCharacter();
    if (shown.find(Colon) != std::string_view::npos) return source_texts::MarkupCharacter(Colon);
    if (shown.find(CloseBrace) != std::string_view::npos)
      return source_texts::MarkupCharacter(CloseBrace);
    if (!shown.empty() && shown.front() == OpenBrace) return source_texts::BraceFirst();
    return std::nullopt;
  }

  bool Dropped(std::size_t reference) const { return DroppedReferences[reference]; }

  // Markup of a reference: "{shown:Name}", "{Name}" when the shown text is
  // the name, "{:Name}" when there is no shown text.
  bool IsShortForm(const SourceReference& reference) const {
    return reference.Length > 0 &&
           std::string_view(Text).substr(reference.Start, reference.Length) == reference.Name;
  }

  // Only what comes on top of the shown text, whose characters ComputeCosts counts anyway. "{the
  // index:Context10}" has 9 shown characters and 3 + 9 of markup, 21 in all.
  std::size_t MarkupLength(const SourceReference& reference) const {
    return IsShortForm(reference) ? 2 : 3 + reference.Name.size();
  }

  // Cost[i] is how many characters the text before i takes on a source
  // line, markup included; a reference with no shown text at i counts
  // before i, so that a line from a to b takes Cost[b] - Cost[a] plus the
  // empty references at b.
  void ComputeCosts() {
    std::vector<std::size_t> extra(Text.size() + 1, 0);
    std::vector<bool> inside(Text.size(), false);
    Inside.assign(Text.size() + 1, false);
    EmptyAt.assign(Text.size() + 1, 0);
    for (std::size_t index = 0; index < References.size(); ++index) {
      if (Dropped(index)) continue;
      const SourceReference& reference = References[index];
      extra[reference.Start] += MarkupLength(reference);
      if (reference.Length == 0) EmptyAt[reference.Start] += MarkupLength(reference);
      std::fill_n(inside.begin() + static_cast<std::ptrdiff_t>(reference.Start), reference.Length,
                  true);
      if (reference.Length > 0) {
        std::fill_n(Inside.begin() + static_cast<std::ptrdiff_t>(reference.Start) + 1,
                    reference.Length - 1, true);
      }
    }
    StartsAt.assign(Text.size() + 1, false);
    for (std::size_t index = 0; index < References.size(); ++index) {
      if (!Dropped(index)) StartsAt[References[index].Start] = true;
    }
    Cost.assign(Text.size() + 1, 0);
    for (std::size_t i = 0; i < Text.size(); ++i) {
      const bool escaped = Text[i] == OpenBrace && !inside[i];
      Cost[i + 1] = Cost[i] + extra[i] + 1 + (escaped ? 1 : 0);
    }
  }

  std::size_t LineLength(std::size_t start, std::size_t end) const {
    return Cost[end] - Cost[start] + EmptyAt[end];
  }

  void WriteParagraph(std::size_t number, std::size_t start) {
    const Paragraph& paragraph = Paragraphs[number];
    const int shownNumber = static_cast<int>(number) + 1;
    if (paragraph.Text.size() > glosa::MaxParagraphText) {
      Problem(source_texts::ParagraphTooLong(shownNumber, paragraph.Text.size(),
                                             glosa::MaxParagraphText));
    }
    ParagraphRoom = RoomLeft(paragraph.Text.size(), glosa::MaxParagraphText);
    std::size_t leading = 0;
    while (leading < paragraph.Text.size() && paragraph.Text[leading] == TextLineEnd) ++leading;
    if (number > 0 && leading == 0 && paragraph.Wraps == Paragraphs[number - 1].Wraps) {
      Problem(source_texts::ParagraphsJoin(shownNumber));
    }
    Output.insert(Output.end(), leading, std::string());
    const std::size_t body = start + leading;
    const std::size_t end = start + paragraph.Text.size();
    if (body == end) {
      Problem(source_texts::ParagraphEmpty(shownNumber));
      return;
    }
    CurrentParagraph = shownNumber;
    CurrentLine = 0;
    Wrapping = paragraph.Wraps;
    if (paragraph.Wraps) {
      WriteWrapping(body, end);
    } else {
      WriteFixed(body, end);
    }
  }

  // The text before the last byte, the blank that ends every line of a
  // wrapping paragraph, split at blanks.
  void WriteWrapping(std::size_t start, std::size_t end) {
    if (Text[end - 1] == Blank) {
      --end;
    } else {
      Problem(source_texts::ParagraphEnd(CurrentParagraph, source_texts::BlankCharacter()));
    }
    if (std::string_view(Text).substr(start, end - start).find(TextLineEnd) !=
        std::string_view::npos) {
      Problem(source_texts::LineEndInWrapping(CurrentParagraph));
    }
    std::vector<std::size_t> blanks;
    for (std::size_t i = start; i < end; ++i) {
      if (Text[i] == Blank) blanks.push_back(i);
    }
    std::size_t next = 0;
    while (true) {
      if (LineLength(start, end) <= WrapWidth) break;
      while (next < blanks.size() && blanks[next] <= start) ++next;
      const std::optional<std::size_t> split = ChooseSplit(start, end, blanks, next);
      if (!split) break;
      WriteLine(start, *split);
      start = *split + 1;
    }
    WriteLine(start, end);
  }

  // The last blank where the line may end within WrapWidth, else the first
  // beyond it; a line may not begin with a blank or a dot (a header).
  std::optional<std::size_t> ChooseSplit(std::size_t start, std::size_t end,
                                         const std::vector<std::size_t>& blanks,
                                         std::size_t next) const {
    std::optional<std::size_t> split;
    for (; next < blanks.size(); ++next) {
      const std::size_t blank = blanks[next];
      const bool fits = LineLength(start, blank) <= WrapWidth;
      // Lengths grow from blank to blank, so once a split is known the first misfit ends the
      // search.
      if (!fits && split) break;
      if (!IsEndOfSourceLine(start, blank) && MayBeginLine(blank + 1, end)) {
        split = blank;
        // Nothing shorter was usable, so the line passes the width by as little as possible.
        if (!fits) break;
      }
    }
    return split;
  }

  bool MayBeginLine(std::size_t at, std::size_t end) const {
    // The line would begin with the brace of the markup, which hides a blank or dot in the shown
    // text.
    if (StartsAt[at]) return true;
    // At the end no text is left for another line, so a blank that closes the text is no place to
    // split.
    return at < end && Text[at] != Blank && Text[at] != HeaderStart && !IsEndOfSourceLine(at, end);
  }

  // Whether the line from start to end would be the lone byte 26.
  bool IsEndOfSourceLine(std::size_t start, std::size_t end) const {
    // Markup at either end would add characters, and the byte would no longer be alone on its
    // line.
    return end - start == EndOfSourceLine.size() &&
           Text.compare(start, end - start, EndOfSourceLine) == 0 && !StartsAt[start] &&
           EmptyAt[end] == 0;
  }

  // Each line ends at a CR, the last one included.
  void WriteFixed(std::size_t start, std::size_t end) {
    if (Text[end - 1] == TextLineEnd) {
      --end;
    } else {
      Problem(source_texts::ParagraphEnd(CurrentParagraph, source_texts::LineEndCharacter()));
    }
    while (true) {
      const std::size_t lineEnd = std::min(Text.find(TextLineEnd, start), end);
      WriteLine(start, lineEnd);
      if (lineEnd == end) break;
      start = lineEnd + 1;
    }
  }

  void WriteLine(std::size_t start, std::size_t end) {
    ++CurrentLine;
    if (LineLength(start, end) > glosa::MaxSourceLine) {
      WriteLongLine(start, end);
      return;
    }
    Emit(Rendered(start, end));
  }

  void Emit(std::string line) {
    CheckLine(line);
    Output.push_back(std::move(line));
  }

  // What no source line holds goes on as many lines as it takes, split
  // where no reference is cut: the compiler joins the lines of a wrapping
  // paragraph by a blank, those of a fixed one by a CR, and a continuation
  // of a fixed line begins with a blank. Where the paragraph or the topic
  // has no room for those bytes, or no split is allowed, the rest is cut.
  void WriteLongLine(std::size_t start, std::size_t end) {
    const std::size_t length = LineLength(start, end);
    std::string lead;
    int lines = 1;
    while (LineLength(start, end) + lead.size() > glosa::MaxSourceLine) {
      const std::size_t room = glosa::MaxSourceLine - lead.size();
      const std::optional<std::size_t> split = Split(start, end, room);
      const std::size_t cost = split ? ContinuationCost(*split) : 0;
      if (!split || cost > std::min(ParagraphRoom, TopicRoom)) {
        const std::size_t cut = CutWithin(start, end, room);
        Problem(source_texts::LineCut(CurrentParagraph, CurrentLine, length, glosa::MaxSourceLine,
                                      LineLength(start, cut) + lead.size()));
        Emit(lead + Rendered(start, cut));
        return;
      }
      Emit(lead + Rendered(start, *split));
      ParagraphRoom -= cost;
      TopicRoom -= cost;
      ++lines;
      start = *split;
      lead = Wrapping || Text[start] == Blank ? "" : std::string(LeadingBlank, Blank);
    }
    Emit(lead + Rendered(start, end));
    Problem(source_texts::LineSplit(CurrentParagraph, CurrentLine, length, glosa::MaxSourceLine,
                                    lines));
  }

  // The bytes the compiler adds where a line is split before at: the
  // blank that joins wrapping lines, or a CR and the blank that leads a
  // fixed one.
  std::size_t ContinuationCost(std::size_t at) const {
    if (Wrapping) return 1;
    return Text[at] == Blank ? 1 : 1 + LeadingBlank;
  }

  // The last place within room where the line may go on on the next one;
  // in a fixed paragraph, before a blank that ends a word if there is one,
  // so that the blank leads the next line.
  std::optional<std::size_t> Split(std::size_t start, std::size_t end, std::size_t room) const {
    const std::size_t cut = CutWithin(start, end, room);
    if (!Wrapping) {
      for (std::size_t at = cut; at > start + 1; --at) {
        if (!InsideReference(at) && Text[at] == Blank && Text[at - 1] != Blank) return at;
      }
      return cut > start ? std::optional<std::size_t>(cut) : std::nullopt;
    }
    for (std::size_t at = cut; at > start; --at) {
      if (!InsideReference(at) && MayBeginLine(at, end) && !IsEndOfSourceLine(start, at)) {
        return at;
      }
    }
    return std::nullopt;
  }

  // The last place within room that cuts no reference's markup.
  std::size_t CutWithin(std::size_t start, std::size_t end, std::size_t room) const {
    std::size_t at = start;
    while (at < end && LineLength(start, at + 1) <= room) ++at;
    while (at > start && InsideReference(at)) --at;
    return at;
  }

  bool InsideReference(std::size_t at) const { return Inside[at]; }

  std::string Rendered(std::size_t start, std::size_t end) {
    std::string line;
    line.reserve(LineLength(start, end));
    std::size_t reference = FirstReferenceFrom(start);
    for (std::size_t at = start; at <= end;) {
      // Those that overlap one already written stay out.
      while (reference < References.size() && References[reference].Start < at) ++reference;
      if (reference < References.size() && References[reference].Start == at) {
        const SourceReference& current = References[reference];
        // An empty one where a long line is split goes with the first part.
        if (!Dropped(reference) && !Written[reference] && at + current.Length <= end) {
          line += Markup(current);
          Written[reference] = true;
          at += current.Length;
        }
        ++reference;
        continue;
      }
      if (at == end) break;
      line += Text[at];
      if (Text[at] == OpenBrace) line += OpenBrace;
      ++at;
    }
    return line;
  }

  // The binary search counts on starts in ascending order.
  std::size_t FirstReferenceFrom(std::size_t at) const {
    return static_cast<std::size_t>(
        std::lower_bound(References.begin(), References.end(), at,
                         [](const SourceReference& reference, std::size_t start) {
                           return reference.Start < start;
                         }) -
        References.begin());
  }

  std::string Markup(const SourceReference& reference) const {
    if (IsShortForm(reference)) return "{" + reference.Name + "}";
    std::string shown = Text.substr(reference.Start, reference.Length);
    std::replace(shown.begin(), shown.end(), HardBlank, Blank);
    return "{" + shown + ":" + reference.Name + "}";
  }

  // What the compiler's line reader and paragraph reader would take
  // otherwise than meant.
  void CheckLine(const std::string& line) {
    if (line.find(LineFeed) != std::string::npos) {
      Problem(source_texts::LineFeed(CurrentParagraph, CurrentLine));
    }
    if (Wrapping && line == EndOfSourceLine) {
      Problem(source_texts::EndOfSourceLine(CurrentParagraph, CurrentLine));
    }
    if (Wrapping && (line.empty() || line.front() == Blank || line.front() == HeaderStart)) {
      Problem(source_texts::WrappingLineStart(CurrentParagraph, CurrentLine,
                                              line.empty() ? "" : line.substr(0, 1)));
    }
    if (!Wrapping && (line.empty() || line.front() != Blank)) {
      Problem(source_texts::FixedLineStart(CurrentParagraph, CurrentLine));
    }
  }

  // The text's length before the cut.
  std::size_t WholeSize = 0;
  const std::vector<Paragraph> Paragraphs;
  std::string Text;
  std::vector<SourceReference> References;
  const std::string& Place;
  SourceProblems& Problems;
  std::vector<bool> DroppedReferences;
  std::vector<bool> Written;
  std::vector<bool> StartsAt;
  std::vector<std::size_t> EmptyAt;
  std::vector<std::size_t> Cost;
  // Whether a place lies within a reference's shown text, after its start.
  std::vector<bool> Inside;
  std::vector<std::string> Output;
  // The bytes the paragraph and the topic may still grow by.
  std::size_t ParagraphRoom = 0;
  std::size_t TopicRoom = 0;
  // The paragraph, line and kind being written, kept for CheckLine and its messages;
  // WriteParagraph sets them before the first line.
  int CurrentParagraph = 0;
  int CurrentLine = 0;
  bool Wrapping = false;
};

}  // namespace

std::vector<std::string> TopicLines(const Topic& topic, std::vector<SourceReference> references,
                                    const std::string& place, SourceProblems& problems) {
  return TopicLineWriter(topic, std::move(references), place, problems).Lines();
}

}  // namespace glosaview
