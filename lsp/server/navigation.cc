/*
 * Answers where the topic name under the cursor is defined and used. Each request turns its
 * position into a point, has NameAt find the name there, and follows that name's number through
 * the model's names, definitions and references. The numbers alone tie a reference to its name, so
 * no text is compared here.
 */
#include "lsp/server/navigation.h"

#include "lsp/server/features.h"
#include "lsp/server/request_params.h"

namespace lsp {

namespace {

// The protocol's DocumentHighlightKind.
constexpr int ReadHighlight = 2;
constexpr int WriteHighlight = 3;

}  // namespace

std::optional<NameAtPoint> NameAt(const SourceModel& model, SourcePoint point) {
  // The definitions are asked only when the point lies in no reference.
  if (const Reference* ref = model.ReferenceAt(point.Line, point.Character)) {
    return NameAtPoint{ref->Name, ref->Target};
  }
  if (const Definition* def = model.DefinitionAt(point.Line, point.Character)) {
    return NameAtPoint{def->Name, def->Place};
  }
  return std::nullopt;
}

Json GoToDefinition(const DocumentView& view, const Json& params) {
  const std::optional<NameAtPoint> name = NameAt(view.Model, view.PointOf(params));
  if (!name) return nullptr;
  const std::optional<std::size_t> def = view.Model.Names[name->Name].Definition;
  // A name that is referred to but defined nowhere has no place to go to, which the client is told
  // with null.
  if (!def) return nullptr;
  return view.Location(view.Model.Definitions[*def].Place);
}

Json FindReferences(const DocumentView& view, const Json& params) {
  const std::optional<NameAtPoint> name = NameAt(view.Model, view.PointOf(params));
  Json locations = Json::array();
  // No name gives an empty array here, where GoToDefinition gives null.
  if (!name) return locations;
  const Json* context = OptionalField(params, "context");
  const Json* declaration = context ? OptionalField(*context, "includeDeclaration") : nullptr;
  const std::optional<std::size_t> def = view.Model.Names[name->Name].Definition;
  // The definition is listed only on an explicit true: a missing context, a missing flag or one of
  // another type counts as false.
  if (def && declaration && declaration->is_boolean() && declaration->get<bool>()) {
    locations.push_back(view.Location(view.Model.Definitions[*def].Place));
  }
  for (const Reference& ref : view.Model.References) {
    if (ref.Name == name->Name) locations.push_back(view.Location(ref.Target));
  }
  return locations;
}

Json DocumentHighlights(const DocumentView& view, const Json& params) {
  const std::optional<NameAtPoint> name = NameAt(view.Model, view.PointOf(params));
  Json highlights = Json::array();
  if (!name) return highlights;
  const auto highlight = [&](const LineSpan& span, int kind) {
    highlights.push_back({{"range", ToJson(view.Positions.ToProtocol(span))}, {"kind", kind}});
  };
  // A name without a definition still has its references marked.
  if (const std::optional<std::size_t> def = view.Model.Names[name->Name].Definition) {
    highlight(view.Model.Definitions[*def].Place, WriteHighlight);
  }
  for (const Reference& ref : view.Model.References) {
    if (ref.Name == name->Name) highlight(ref.Target, ReadHighlight);
  }
  return highlights;
}

}  // namespace lsp
