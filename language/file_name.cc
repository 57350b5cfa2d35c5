/*
 * Splits a file name by position alone, without asking the host, and builds names with a default
 * extension from the parts. DefaultExtension relies on SplitFileName for the cut and on
 * ExtensionFor for the letter case.
 */
#include "language/file_name.h"

#include <algorithm>

#include "text/upper_case.h"

namespace glosa {

namespace {

// The extension in the case of the base name it goes with: plume.txt, DEMO.TXT.
std::string ExtensionFor(std::string_view baseName, std::string_view extension) {
  std::string result(extension);
  if (std::any_of(baseName.begin(), baseName.end(), IsLowerCaseLetter)) {
    std::transform(result.begin(), result.end(), result.begin(), LowerCaseLetter);
  }
  return result;
}

}  // namespace

// The parts are views into name, which must outlive them. In "v1.2/notes" the dot at 2 lies before
// the name's start at 5, so the extension is empty.
FileNameParts SplitFileName(std::string_view name) {
  const std::size_t lastSeparator = name.find_last_of("\\/:");
  const std::size_t nameStart = lastSeparator == std::string_view::npos ? 0 : lastSeparator + 1;
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot < nameStart) dot = name.size();
  return {name.substr(0, nameStart), name.substr(nameStart, dot - nameStart), name.substr(dot)};
}

std::string DefaultExtension(std::string_view name, std::string_view extension, bool replace) {
  const FileNameParts parts = SplitFileName(name);
  // A lone final dot counts as an extension: "DEMO." stays as it is.
  if (!replace && !parts.Extension.empty()) return std::string(name);
  return std::string(parts.Directory) + std::string(parts.BaseName) +
         ExtensionFor(parts.BaseName, extension);
}

}  // namespace glosa
