#include "glosa/driver/command_line.h"

#include <algorithm>

#include "glosa/host/file_name.h"
#include "glosa/host/upper_case.h"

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

std::string DefaultExtension(std::string_view name, std::string_view extension, bool replace) {
  const FileNameParts parts = SplitFileName(name);
  if (!replace && !parts.Extension.empty()) return std::string(name);
  return std::string(parts.Directory) + std::string(parts.BaseName) +
         ExtensionFor(parts.BaseName, extension);
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name);
}

}  // namespace glosa
