/*
 * Offers quick fixes for the findings that touch the range an editor asks about. CodeActions walks
 * the findings and hands each unresolved reference to CreateTopic and each overlong line to
 * SplitLine; both work out text edits and wrap them with QuickFix, or return nothing when no edit
 * would do. Columns are counted in code page 850 characters, one byte each, and turned into
 * protocol positions only when a range is written.
 */
#include <algorithm>

#include "glosa/diagnostics/messages.h"
#include "language/header_tokens.h"
#include "language/source_line.h"
#include "lsp/analysis/line_references.h"
#include "lsp/server/features.h"
#include "lsp/server/request_params.h"
#include "lsp/server/server_texts.h"
#include "text/code_page_850.h"

namespace lsp {

namespace {

// The line end the document uses, LF where it has none.
std::string_view LineEndOf(std::string_view text) {
  // The first line end decides for the whole text: "a\r\nb\n" gives CR LF.
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos || text[end] == '\n') return "\n";
  return end + 1 < text.size() && text[end + 1] == '\n' ? "\r\n" : "\r";
}

bool Overlaps(const LineSpan& span, const Range& range, const ProtocolPositions& positions) {
  const Range place = positions.ToProtocol(span);
  const auto before = [](Position a, Position b) {
    return a.Line < b.Line || (a.Line == b.Line && a.Character < b.Character);
  };
  // Ends that merely touch count as overlapping, so an empty range, a bare cursor, at column 5
  // still matches a finding that spans 5 to 9.
  return !before(place.End, range.Start) && !before(range.End, place.Start);
}

Range RangeParam(const Json& params) {
  const Json& range = ObjectField(params, "range");
  const Json& start = ObjectField(range, "start");
  const Json& end = ObjectField(range, "end");
  return {{UnsignedField(start, "line"), UnsignedField(start, "character")},
          {UnsignedField(end, "line"), UnsignedField(end, "character")}};
}

Json QuickFix(const DocumentView& view, std::string title, Json edits, const Json& diagnostic) {
  return {{"title", std::move(title)},
          {"kind", "quickfix"},
          {"diagnostics", Json::array({diagnostic})},
          {"isPreferred", true},
          {"edit", {{"changes", {{view.Document.Uri, std::move(edits)}}}}}};
}

// A header at the end of the source, after an empty line, for a name a
// header can define: one token of a header.
std::optional<Json> CreateTopic(const DocumentView& view, const NameInfo& name,
                                const Json& diagnostic) {
  std::size_t end = 0;
  // A name that splits into several tokens could not be read back from the header as one name, so
  // no fix is offered.
  if (glosa::NextToken(name.FirstForm, end) != name.FirstForm) return std::nullopt;
  const std::string& text = view.Document.Text.Text();
  const std::string_view lineEnd = LineEndOf(text);
  const bool ended = text.empty() || text.back() == '\n' || text.back() == '\r';
  // A last line without a line end is closed first: after "a" the insertion is "\n\n.topic X\n",
  // after "a\n" it is "\n.topic X\n".
  const std::string header = std::string(ended ? "" : lineEnd) + std::string(lineEnd) + ".topic " +
                             glosa::Cp850ToUtf8(name.FirstForm) + std::string(lineEnd);
  const auto last = static_cast<uint32_t>(view.Document.Text.LineCount() - 1);
  const LineSpan atEnd{last, view.Positions.LineCharacters(last),
                       view.Positions.LineCharacters(last)};
  return QuickFix(
      view, server_texts::CreateTopic(view.Words, glosa::Cp850ToUtf8(name.FirstForm)),
      Json::array({{{"range", ToJson(view.Positions.ToProtocol(atEnd))}, {"newText", header}}}),
      diagnostic);
}

// A line of a wrapping paragraph, broken at blanks outside its references
// into lines that fit: the paragraph joins its lines with a blank, so its
// text stays the same. No line may begin with a blank or a dot, which
// would make it another paragraph or a header.
std::optional<Json> SplitLine(const DocumentView& view, uint32_t line, const Json& diagnostic) {
  const std::string text = Cp850Characters(view.Positions.CompiledLine(line));
  if (text.empty() || text.front() == ' ' || text.front() == glosa::HeaderStart)
    return std::nullopt;
  const LineReferences refs = ScanLineReferences(text);
  // With a reference still open at the end of the line, the blanks inside it cannot be told from
  // those outside.
  if (refs.Unclosed) return std::nullopt;
  const auto breakable = [&](std::size_t at) {
    // A blank at the very end is refused, as breaking there would leave an empty line behind.
    if (text[at] != ' ' || at + 1 >= text.size()) return false;
    if (text[at + 1] == ' ' || text[at + 1] == glosa::HeaderStart) return false;
    return std::none_of(refs.References.begin(), refs.References.end(),
                        [&](const LineReference& ref) { return at >= ref.Start && at < ref.End; });
  };
  const std::string lineEnd(LineEndOf(view.Document.Text.Text()));
  Json edits = Json::array();
  for (std::size_t start = 0; text.size() - start > glosa::MaxSourceLine;) {
    // The search goes back from the furthest place that still fits. Were the limit 10, "one two
    // three" would start at column 10, go back to the blank at 7, and leave "three", which fits.
    std::size_t at = start + glosa::MaxSourceLine;
    while (at > start && !breakable(at)) --at;
    // No blank within reach: the whole fix is dropped rather than leaving a line that is still too
    // long.
    if (at == start) return std::nullopt;
    const LineSpan blank{line, static_cast<uint32_t>(at), static_cast<uint32_t>(at + 1)};
    edits.push_back({{"range", ToJson(view.Positions.ToProtocol(blank))}, {"newText", lineEnd}});
    // Columns go on counting in the original line, since the protocol applies all edits of a
    // change to the text as it was.
    start = at + 1;
  }
  return QuickFix(view, server_texts::SplitLine(view.Words), std::move(edits), diagnostic);
}

}  // namespace

Json CodeActions(const DocumentView& view, const Json& params) {
  const Range range = RangeParam(params);
  // Holds one diagnostic for each finding, in the same order, so index i below names the same
  // problem in both.
  const Json published = PublishedDiagnostics(view)["diagnostics"];
  Json actions = Json::array();
  for (std::size_t i = 0; i < view.Model.Findings.size(); ++i) {
    const Finding& found = view.Model.Findings[i];
    if (!Overlaps(found.Place, range, view.Positions)) continue;
    std::optional<Json> action;
    if (found.Id == glosa::messages::UnresolvedReference.Id && found.Name) {
      action = CreateTopic(view, view.Model.Names[*found.Name], published[i]);
    } else if (found.Id == glosa::messages::LineTooLong.Id) {
      action = SplitLine(view, found.Place.Line, published[i]);
    }
    if (action) actions.push_back(std::move(*action));
  }
  return actions;
}

}  // namespace lsp
