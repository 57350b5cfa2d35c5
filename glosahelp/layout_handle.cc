/*
 * Turns the browser's layout of a topic into a handle that also keeps each line's cells as one
 * string of bytes.
 */
#include "glosahelp/layout_handle.h"

#include <memory>
#include <utility>

namespace glosahelp {

glosa_help_layout* NewLayout(glosaview::TopicLayout layout) {
  auto handle = std::make_unique<glosa_help_layout>(glosa_help_layout{std::move(layout), {}});
  handle->Lines.reserve(handle->Layout.Lines.size());
  for (const glosaview::LayoutLine& line : handle->Layout.Lines) {
    std::string& cells = handle->Lines.emplace_back();
    cells.reserve(line.Cells.size());
    for (const glosaview::LayoutCell& cell : line.Cells) cells += static_cast<char>(cell.Byte);
  }
  // Until this release, an exception from an allocation above frees the handle.
  return handle.release();
}

}  // namespace glosahelp
