#ifndef LSP_SERVER_FEATURES_H
#define LSP_SERVER_FEATURES_H

#include <vector>

#include "lsp/protocol/json_rpc.h"
#include "lsp/server/open_document.h"

// The answers of the requests about help sources, each from a document and
// the compile of its text as it stands. A request that cannot be answered
// throws the protocol's error.
namespace lsp {

// The params of textDocument/publishDiagnostics.
Json PublishedDiagnostics(const DocumentView& view);

Json DocumentSymbols(const DocumentView& view);
Json WorkspaceSymbols(const std::vector<DocumentView>& views, const Json& params);
Json FoldingRanges(const DocumentView& view);

Json GoToDefinition(const DocumentView& view, const Json& params);
Json FindReferences(const DocumentView& view, const Json& params);
Json DocumentHighlights(const DocumentView& view, const Json& params);

Json Completion(const DocumentView& view, const Json& params);
Json Hover(const DocumentView& view, const Json& params);

Json PrepareRename(const DocumentView& view, const Json& params);
Json Rename(const DocumentView& view, const Json& params);

Json CodeActions(const DocumentView& view, const Json& params);

// The token types and modifiers, in the order the tokens' numbers count.
Json SemanticTokensLegend();
Json SemanticTokens(const DocumentView& view);

}  // namespace lsp

#endif
