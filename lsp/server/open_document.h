#ifndef LSP_SERVER_OPEN_DOCUMENT_H
#define LSP_SERVER_OPEN_DOCUMENT_H

#include <optional>
#include <string>

#include "glosa/diagnostics/message.h"
#include "lsp/analysis/source_analysis.h"
#include "lsp/analysis/source_model.h"
#include "lsp/document/text_document.h"
#include "lsp/server/protocol_positions.h"

namespace lsp {

// A source the editor has open, and what its last compile found.
struct OpenDocument {
  std::string Uri;
  TextDocument Text;
  AnalysisOptions Options;
  // Of the text as it stands, unless Stale.
  std::optional<SourceModel> Model;
  bool Stale = true;
};

// What a request about one document is answered from: its text, a compile
// of that very text, and the client's units.
struct DocumentView {
  const OpenDocument& Document;
  const SourceModel& Model;
  ProtocolPositions Positions;
  glosa::Language Words;

  DocumentView(const OpenDocument& document, PositionEncoding encoding, glosa::Language words)
      : Document(document),
        Model(*document.Model),
        Positions(document.Text, document.Model->ByteOrderMark, encoding),
        Words(words) {}
  // The place of the request's position; an error answer for one past the
  // text.
  SourcePoint PointOf(const Json& params) const;
  Json Location(const LineSpan& span) const;
};

}  // namespace lsp

#endif
