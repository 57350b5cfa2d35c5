#include "glosa/driver/command_line.h"

#include "glosa/streams/buffered_file_stream.h"

namespace glosa {

namespace {

constexpr std::size_t MaxExtension = 4;
constexpr std::size_t MaxDirectoryPart = 67;
constexpr std::size_t MaxBaseName = 8;

bool IsDirectoryEnd(char c) {
  return c == '\\' || c == '/' || c == ':';
}

std::string Cut(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, limit));
}

}  // namespace

std::string DefaultExtension(std::string_view name, std::string_view extension, bool replace) {
  const std::string fullName = Cut(name, FileNameLimit);
  std::string_view rest = fullName;
  std::size_t directoryLength = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (IsDirectoryEnd(rest[i])) directoryLength = i + 1;
  }
  const std::string directory = Cut(rest.substr(0, directoryLength), MaxDirectoryPart);
  rest.remove_prefix(directoryLength);
  const std::size_t dot = rest.find('.');
  const std::string baseName = Cut(rest.substr(0, dot), MaxBaseName);
  const bool hasExtension = dot != std::string_view::npos;
  if (replace || !hasExtension) {
    return Cut(directory + baseName + Cut(extension, MaxExtension), FileNameLimit);
  }
  return fullName;
}

bool SourceExists(Host& host, std::string_view name) {
  return host.GetAttributes(name.substr(0, FileNameLimit));
}

}  // namespace glosa
