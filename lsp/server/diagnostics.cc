/*
 * Turns the findings of a compile into the parameters of a diagnostics notification, with the
 * document's version so that an editor can tell which text they belong to.
 */
#include "lsp/server/features.h"
#include "lsp/server/server_texts.h"

namespace lsp {

namespace {

// The protocol's DiagnosticSeverity.
constexpr int ErrorSeverity = 1;
constexpr int WarningSeverity = 2;

}  // namespace

Json PublishedDiagnostics(const DocumentView& view) {
  Json diagnostics = Json::array();
  // Keeps one entry for each finding, in order: CodeActions looks diagnostics up by the finding's
  // index.
  for (const Finding& found : view.Model.Findings) {
    Json diagnostic = {
        {"range", ToJson(view.Positions.ToProtocol(found.Place))},
        {"severity", found.Level == glosa::Severity::Error ? ErrorSeverity : WarningSeverity},
        {"code", found.Id},
        {"source", "glosa"},
        {"message",
         found.AfterError ? server_texts::AfterError(view.Words, found.Text) : found.Text},
    };
    if (found.AfterError) diagnostic["data"] = {{"afterError", true}};
    diagnostics.push_back(std::move(diagnostic));
  }
  return {{"uri", view.Document.Uri},
          {"version", view.Document.Text.Version()},
          {"diagnostics", std::move(diagnostics)}};
}

}  // namespace lsp
