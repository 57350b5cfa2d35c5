#include <algorithm>
#include <map>

#include "language/header_tokens.h"
#include "language/source_line.h"
#include "lsp/analysis/line_references.h"
#include "lsp/server/features.h"
#include "lsp/server/navigation.h"
#include "lsp/server/request_params.h"
#include "lsp/server/server_texts.h"
#include "text/code_page_850.h"
#include "text/upper_case.h"

namespace lsp {

namespace {

[[noreturn]] void Refuse(std::string message) {
  throw ResponseError{error_code::RequestFailed, std::move(message)};
}

NameAtPoint RenamedName(const DocumentView& view, const Json& params) {
  const std::optional<NameAtPoint> at = NameAt(view.Model, view.PointOf(params));
  if (!at) Refuse(server_texts::NothingToRename(view.Words));
  return *at;
}

// A name that a header defines and any reference can name: a run of the
// identifier characters, which is one token of a header.
bool IsTopicName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), glosa::IsIdentifierChar);
}

// A rename on a source that does not compile could miss the references of
// what the compiler skipped.
void RefuseOnErrors(const DocumentView& view) {
  for (const Finding& found : view.Model.Findings) {
    if (found.Level == glosa::Severity::Error) Refuse(found.Text);
  }
}

struct Edit {
  LineSpan Span;
  std::string Text;
  // Characters the line gains.
  int32_t Grows = 0;
};

}  // namespace

Json PrepareRename(const DocumentView& view, const Json& params) {
  const NameAtPoint at = RenamedName(view, params);
  const NameInfo& name = view.Model.Names[at.Name];
  const std::string placeholder = name.Definition ? view.Model.Definitions[*name.Definition].Written
                                                  : glosa::Cp850ToUtf8(name.FirstForm);
  return {{"range", ToJson(view.Positions.ToProtocol(at.Written))}, {"placeholder", placeholder}};
}

// The header's name and every reference's target: {Keys} becomes
// {Keys:New}, so that every shown text stays as it was.
Json Rename(const DocumentView& view, const Json& params) {
  const NameAtPoint at = RenamedName(view, params);
  const std::string newName = StringField(params, "newName");
  const std::string cp850 = Cp850Characters(newName);
  if (!IsTopicName(cp850)) Refuse(server_texts::NotAName(view.Words, newName));
  RefuseOnErrors(view);
  std::string key = cp850;
  glosa::UpperCase(key);
  if (const std::optional<uint32_t> other = view.Model.NameOfKey(key);
      other && *other != at.Name && view.Model.Names[*other].Definition) {
    const Definition& taken = view.Model.Definitions[*view.Model.Names[*other].Definition];
    Refuse(server_texts::NameTaken(view.Words, newName, taken.Place.Line + 1));
  }
  const auto length = static_cast<int32_t>(cp850.size());
  std::vector<Edit> edits;
  const NameInfo& name = view.Model.Names[at.Name];
  if (name.Definition) {
    const LineSpan& place = view.Model.Definitions[*name.Definition].Place;
    // A name of one other character may touch a word ('.topic!Index'): a
    // blank keeps the new name a token of its own.
    const std::string header = Cp850Characters(view.Positions.CompiledLine(place.Line));
    const auto touches = [&](std::size_t neighbour) {
      return neighbour < header.size() && glosa::IsIdentifierChar(header[neighbour]);
    };
    const std::string before = place.Start > 0 && touches(place.Start - 1) ? " " : "";
    const std::string after = touches(place.End) ? " " : "";
    edits.push_back({place, before + newName + after,
                     length + static_cast<int32_t>(before.size() + after.size()) -
                         static_cast<int32_t>(place.End - place.Start)});
  }
  for (const Reference& ref : view.Model.References) {
    if (ref.Name != at.Name) continue;
    if (ref.Named) {
      edits.push_back(
          {ref.Target, newName, length - static_cast<int32_t>(ref.Target.End - ref.Target.Start)});
    } else {
      edits.push_back(
          {{ref.Target.Line, ref.Target.End, ref.Target.End}, ":" + newName, length + 1});
    }
  }
  std::map<uint32_t, int32_t> growth;
  for (const Edit& edit : edits) growth[edit.Span.Line] += edit.Grows;
  for (const auto& [line, grows] : growth) {
    if (static_cast<int64_t>(view.Positions.LineCharacters(line)) + grows >
        static_cast<int64_t>(glosa::MaxSourceLine)) {
      Refuse(server_texts::LineWouldBeTooLong(view.Words, line + 1));
    }
  }
  Json changes = Json::array();
  for (const Edit& edit : edits) {
    changes.push_back(
        {{"range", ToJson(view.Positions.ToProtocol(edit.Span))}, {"newText", edit.Text}});
  }
  return {{"changes", {{view.Document.Uri, std::move(changes)}}}};
}

}  // namespace lsp
