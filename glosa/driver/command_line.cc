/*
 * Splits the arguments into options and names, and completes file names with an extension.
 * ParseCommandLine passes leading "--" arguments to TakeOption until one ends the options, then
 * copies the rest to Names.
 */
#include "glosa/driver/command_line.h"

#include <algorithm>

#include "glosa/host/file_name.h"
#include "glosa/host/upper_case.h"

namespace glosa {

namespace {

// The extension in the case of the base name it goes with: plume.txt, DEMO.TXT.
std::string ExtensionFor(std::string_view baseName, std::string_view extension) {
  std::string result(extension);
  // One lower-case letter is enough: Demo gets .txt, while DEMO and 123 get .TXT.
  if (std::any_of(baseName.begin(), baseName.end(), IsLowerCaseLetter)) {
    std::transform(result.begin(), result.end(), result.begin(), LowerCaseLetter);
  }
  return result;
}

constexpr std::string_view OptionPrefix = "--";

// Takes one option; false when it ends the options.
bool TakeOption(const std::string& argument, CommandLine& line) {
  if (argument == "--no-wait") {
    line.NoWait = true;
    return true;
  }
  if (argument == "--help") {
    line.Help = true;
  } else if (argument == "--version") {
    line.Version = true;
  } else {
    line.UnknownOption = argument;
  }
  return false;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  auto argument = arguments.begin();
  for (; argument != arguments.end() && argument->starts_with(OptionPrefix); ++argument) {
    // The separator itself is skipped, so a name that begins with "--" can follow it.
    if (*argument == OptionPrefix) {
      ++argument;
      break;
    }
    // Leaves Names empty: after --help, --version or an unknown option, later arguments are not
    // looked at.
    if (!TakeOption(*argument, line)) return line;
  }
  line.Names.assign(argument, arguments.end());
  return line;
}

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
