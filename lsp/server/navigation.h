#ifndef LSP_SERVER_NAVIGATION_H
#define LSP_SERVER_NAVIGATION_H

#include <cstdint>
#include <optional>

#include "lsp/server/open_document.h"

namespace lsp {

// The topic name at a place: a reference's target (from anywhere in the
// reference) or a name in a header; with the span it is written in.
struct NameAtPoint {
  uint32_t Name = 0;
  LineSpan Written;
};

std::optional<NameAtPoint> NameAt(const SourceModel& model, SourcePoint point);

}  // namespace lsp

#endif
