#ifndef GLOSAVIEW_CLI_COMMAND_LINE_H
#define GLOSAVIEW_CLI_COMMAND_LINE_H

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "glosaview/reader/text_language.h"

namespace glosaview {

enum class ViewerMode { Browse, Dump, Json, Source, Check, Html, Help, Version };

struct ViewerOptions {
  ViewerMode Mode = ViewerMode::Help;
  std::string HelpFile;
  // For browsing: the context number or name of the first topic shown.
  std::optional<std::string> Topic;
  std::optional<std::string> NamesFile;
  // No unit is read, and topics go by their numbers: both sides of a git
  // diff then read alike, though the old one has no unit beside it.
  bool NoNames = false;
  std::optional<int> Width;
  // For --check: also what is wrong for no one.
  bool Notes = false;
  // For --html: the folder of the site, and whether files that no export
  // wrote may be replaced.
  std::string SiteFolder;
  bool Force = false;
  std::optional<std::size_t> MaxPages;
  // For --html: the site written again after each change of the help file.
  bool Watch = false;
};

// A command line that means nothing; what() says why, in UTF-8.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The arguments as the shell gave them, the program's name not included.
// Options may stand anywhere before "--"; --help and --version need nothing
// else; a file without a mode is browsed. Fails with UsageError.
ViewerOptions ParseCommandLine(const std::vector<std::string>& arguments);

// Whether the arguments make a command line that watches the help file.
bool AsksToWatch(const std::vector<std::string>& arguments);

// The language that --lang asks for (the last one), French when it asks for
// none it knows: known before the rest is parsed, so that a refusal speaks
// it too.
TextLanguage RequestedLanguage(const std::vector<std::string>& arguments);

}  // namespace glosaview

#endif
