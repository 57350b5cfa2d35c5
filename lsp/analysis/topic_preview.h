#ifndef LSP_ANALYSIS_TOPIC_PREVIEW_H
#define LSP_ANALYSIS_TOPIC_PREVIEW_H

#include <string>
#include <vector>

#include "lsp/analysis/source_model.h"
#include "lsp/document/text_document.h"

namespace lsp {

// The width at which an editor shows a topic's text.
inline constexpr int PreviewWidth = 60;

// The topic's text as glosaview's browser shows it at this width, a line
// of UTF-8 each: its paragraphs compiled again from the document's lines.
std::vector<std::string> TopicPreview(const TextDocument& document, const Topic& topic,
                                      int width = PreviewWidth);

}  // namespace lsp

#endif
