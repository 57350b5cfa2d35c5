/*
 * Joins a compiled document to the protocol: PointOf turns a request's position into the compile's
 * counting, and Location turns a compiled span into a URI and range.
 */
#include "lsp/server/open_document.h"

#include "lsp/server/request_params.h"

namespace lsp {

SourcePoint DocumentView::PointOf(const Json& params) const {
  const std::optional<SourcePoint> point = Positions.FromProtocol(PositionParam(params));
  if (!point) RefuseParams("the position lies past the end of the document");
  return *point;
}

Json DocumentView::Location(const LineSpan& span) const {
  return {{"uri", Document.Uri}, {"range", ToJson(Positions.ToProtocol(span))}};
}

}  // namespace lsp
