#ifndef GLOSAHELP_HELP_HANDLE_H
#define GLOSAHELP_HELP_HANDLE_H

#include <optional>
#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"
#include "glosaview/reader/text_language.h"

// What a glosa_help handle holds: the file as the reader checked it, its
// unit's names, the language it was opened in, and the texts handed out in
// UTF-8, made in that language when first asked for and kept until the
// handle is closed, so that the pointers stay valid.
struct glosa_help {
  glosaview::HelpFile File;
  std::optional<std::string> UnitWarning;
  glosaview::TextLanguage Language = glosaview::TextLanguage::French;
  // By topic, and by the unit's order of names.
  std::vector<std::optional<std::string>> Titles;
  std::vector<std::optional<std::string>> Names;
  // What the last window could not do; empty after one that could.
  std::string Error;
};

namespace glosahelp {

// A handle on a file the reader took, with the unit's names or the warning
// that says why there are none, in the thread's language.
glosa_help* NewHelp(glosaview::HelpFile file, std::optional<std::string> unitWarning);

// The topic's title, and the unit's name at index, in UTF-8.
const std::string& TitleOf(glosa_help& help, std::size_t topic);
const std::string& NameAt(glosa_help& help, std::size_t index);

}  // namespace glosahelp

#endif
