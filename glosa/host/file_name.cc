/*
 * Splits a name into views of the caller's text, which must outlive the parts.
 */
#include "glosa/host/file_name.h"

namespace glosa {

FileNameParts SplitFileName(std::string_view name) {
  const std::size_t lastSeparator = name.find_last_of("\\/:");
  const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
  std::size_t dot = name.rfind('.');
  // In "v1.2/notes" the dot at 2 precedes nameStart 5, so the extension is empty.
  if (dot == std::string_view::npos || dot < nameStart) dot = name.size();
  return {name.substr(0, nameStart), name.substr(nameStart, dot - nameStart), name.substr(dot)};
}

}  // namespace glosa
