#include <algorithm>

#include "lsp/analysis/line_references.h"
#include "lsp/server/features.h"
#include "lsp/server/server_texts.h"
#include "text/code_page_850.h"
#include "text/upper_case.h"

namespace lsp {

namespace {

// The protocol's CompletionItemKind.
constexpr int ReferenceKind = 18;

// The characters of the typed name before the cursor, case aside, in order:
// "ky" finds "Keys".
bool Matches(std::string_view name, std::string_view typed) {
  std::size_t at = 0;
  for (const char c : name) {
    if (at < typed.size() && glosa::UpperCaseLetter(c) == glosa::UpperCaseLetter(typed[at])) ++at;
  }
  return at == typed.size();
}

// Where the name being typed in a reference begins: after its '{' or, once
// written, after its ':'.
std::optional<uint32_t> NameStart(std::string_view cp850Line, uint32_t cursor) {
  const LineReferences refs = ScanLineReferences(cp850Line.substr(0, cursor));
  if (!refs.Unclosed) return std::nullopt;
  const std::string_view inside = cp850Line.substr(*refs.Unclosed + 1, cursor - *refs.Unclosed - 1);
  const std::size_t colon = inside.find(':');
  return *refs.Unclosed + 1 + (colon == std::string_view::npos ? 0 : colon + 1);
}

}  // namespace

// Inside a reference, after '{' or ':': every name of the source, those no
// header defines last and said so.
Json Completion(const DocumentView& view, const Json& params) {
  const SourcePoint point = view.PointOf(params);
  const std::string line =
      Cp850Characters(view.Document.Text.Line(point.Line)
                          .substr(point.Line == 0 && view.Model.ByteOrderMark ? 3 : 0));
  const uint32_t cursor = std::min<uint32_t>(point.Character, static_cast<uint32_t>(line.size()));
  const std::optional<uint32_t> start = NameStart(line, cursor);
  Json items = Json::array();
  if (!start) return {{"isIncomplete", false}, {"items", std::move(items)}};
  const std::string_view typed = std::string_view(line).substr(*start, cursor - *start);
  const Json range = ToJson(view.Positions.ToProtocol({point.Line, *start, cursor}));
  for (const NameInfo& name : view.Model.Names) {
    const Definition* def = name.Definition ? &view.Model.Definitions[*name.Definition] : nullptr;
    const std::string label = def ? def->Written : glosa::Cp850ToUtf8(name.FirstForm);
    if (!Matches(name.FirstForm, typed)) continue;
    std::string detail = def ? server_texts::ContextNumber(view.Words, def->Context)
                             : server_texts::NeverDefined(view.Words);
    if (def && !view.Model.Topics[def->Topic].FirstLine.empty()) {
      detail += " \xE2\x80\x94 " + view.Model.Topics[def->Topic].FirstLine;
    }
    items.push_back({{"label", label},
                     {"kind", ReferenceKind},
                     {"detail", std::move(detail)},
                     {"sortText", (def ? "0" : "1") + label},
                     {"filterText", label},
                     {"textEdit", {{"range", range}, {"newText", label}}}});
  }
  return {{"isIncomplete", !typed.empty()}, {"items", std::move(items)}};
}

}  // namespace lsp
