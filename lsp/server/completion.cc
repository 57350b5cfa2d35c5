#include <algorithm>
#include <cstdio>
#include <tuple>

#include "lsp/analysis/line_references.h"
#include "lsp/server/features.h"
#include "lsp/server/server_texts.h"
#include "text/code_page_850.h"
#include "text/upper_case.h"

namespace lsp {

namespace {

// The protocol's CompletionItemKind.
constexpr int ReferenceKind = 18;
constexpr std::size_t MaxCompletionItems = 100;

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

// Inside a reference, after '{' or ':': the names of the source that hold
// the characters typed, those that begin with them first, then those a
// header defines, each with its number and the beginning of its topic; the
// best hundred, as the list is then short to send and to read, and the
// editor asks again as more is typed.
Json Completion(const DocumentView& view, const Json& params) {
  const SourcePoint point = view.PointOf(params);
  const std::string line = Cp850Characters(view.Positions.CompiledLine(point.Line));
  const uint32_t cursor = std::min<uint32_t>(point.Character, static_cast<uint32_t>(line.size()));
  const std::optional<uint32_t> start = NameStart(line, cursor);
  Json items = Json::array();
  if (!start) return {{"isIncomplete", false}, {"items", std::move(items)}};
  const std::string_view typed = std::string_view(line).substr(*start, cursor - *start);
  struct Candidate {
    bool Begins;
    bool Defined;
    std::string Key;
    const NameInfo* Name;
  };
  std::vector<Candidate> candidates;
  for (const NameInfo& name : view.Model.Names) {
    if (!Matches(name.Key, typed)) continue;
    std::string upperTyped(typed);
    glosa::UpperCase(upperTyped);
    candidates.push_back(
        {name.Key.starts_with(upperTyped), name.Definition.has_value(), name.Key, &name});
  }
  const std::size_t kept = std::min(candidates.size(), MaxCompletionItems);
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<long>(kept),
                    candidates.end(), [](const Candidate& a, const Candidate& b) {
                      return std::tie(b.Begins, b.Defined, a.Key) <
                             std::tie(a.Begins, a.Defined, b.Key);
                    });
  const Json range = ToJson(view.Positions.ToProtocol({point.Line, *start, cursor}));
  for (std::size_t i = 0; i < kept; ++i) {
    const NameInfo& name = *candidates[i].Name;
    const Definition* def = name.Definition ? &view.Model.Definitions[*name.Definition] : nullptr;
    const std::string label = def ? def->Written : glosa::Cp850ToUtf8(name.FirstForm);
    std::string detail = def ? server_texts::ContextNumber(view.Words, def->Context)
                             : server_texts::NeverDefined(view.Words);
    if (def && !view.Model.Topics[def->Topic].FirstLine.empty()) {
      detail += " \xE2\x80\x94 " + view.Model.Topics[def->Topic].FirstLine;
    }
    char order[8];
    std::snprintf(order, sizeof order, "%05zu", i);
    items.push_back({{"label", label},
                     {"kind", ReferenceKind},
                     {"detail", std::move(detail)},
                     {"sortText", order},
                     {"filterText", label},
                     {"textEdit", {{"range", range}, {"newText", label}}}});
  }
  return {{"isIncomplete", candidates.size() > kept || !typed.empty()},
          {"items", std::move(items)}};
}

}  // namespace lsp
