#ifndef LSP_ANALYSIS_SOURCE_ANALYSIS_H
#define LSP_ANALYSIS_SOURCE_ANALYSIS_H

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "glosa/diagnostics/message.h"
#include "lsp/analysis/source_model.h"
#include "lsp/document/text_document.h"

namespace lsp {

struct AnalysisOptions {
  glosa::Language Words = glosa::Language::French;
  // The unit's file, as glosa would name it for the source: its name is
  // the unit's, which the compiler checks.
  std::string UnitFile;
};

// Compiles the document as glosa compiles the same text saved as UTF-8,
// writing nothing, and keeps what the compile found. After an error that
// would end glosa's run the compile goes on at the next header, so that
// later errors show too. Gives up, with nothing, as soon as cancel is set.
std::optional<SourceModel> AnalyzeSource(const TextDocument& document,
                                         const AnalysisOptions& options,
                                         const std::atomic<bool>* cancel = nullptr);

// The name of the unit glosa writes for a source of this name.
std::string UnitFileFor(std::string_view sourceName);

}  // namespace lsp

#endif
