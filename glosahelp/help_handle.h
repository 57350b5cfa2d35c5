#ifndef GLOSAHELP_HELP_HANDLE_H
#define GLOSAHELP_HELP_HANDLE_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "glosa/host/host.h"
#include "glosaview/reader/help_file.h"
#include "glosaview/reader/text_language.h"

namespace glosahelp {

// A file a handle held before it read the file anew, with the texts made
// of it.
struct RetiredFile {
  glosaview::HelpFile File;
  std::vector<glosaview::Topic> Decoded;
  std::vector<std::optional<std::string>> Titles;
  std::vector<std::optional<std::string>> Names;
};

}  // namespace glosahelp

// What a glosa_help handle holds: the file as the reader checked it, its
// unit's names, the language it was opened in, and the texts handed out in
// UTF-8, made in that language when first asked for and kept until the
// handle is closed, so that the pointers stay valid.
struct glosa_help {
  glosaview::HelpFile File;
  std::optional<std::string> UnitWarning;
  glosaview::TextLanguage Language = glosaview::TextLanguage::French;
  // Every topic decoded from the file as it opens, so that what the handle
  // hands out of them stays where it is and no later call runs out of
  // memory.
  std::vector<glosaview::Topic> Decoded;
  // By topic, and by the unit's order of names.
  std::vector<std::optional<std::string>> Titles;
  std::vector<std::optional<std::string>> Names;
  // What the last window could not do; empty after one that could.
  std::string Error;
  // Where the file and its unit were read from: none for bytes in memory,
  // and no unit for the one found beside the file.
  std::optional<std::string> HelpPath;
  std::optional<std::string> UnitPath;
  // Whether windows follow the file on disk (glosa_help_follow_file).
  bool Follows = false;
  // The files held before, whose texts may still be in the program's hands.
  std::vector<glosahelp::RetiredFile> Retired;
};

namespace glosahelp {

// The help file at helpPath and the names of its unit (the one at unitPath,
// or the one beside the file); warning says why a unit gave none. Fails
// with ReadError or std::bad_alloc.
glosaview::HelpFile ReadWithNames(glosa::Host& host, const std::string& helpPath,
                                  const std::optional<std::string>& unitPath,
                                  std::optional<std::string>& warning);

// The file read anew takes the place of the one held; that one is kept,
// with its texts, until the handle is closed.
void Adopt(glosa_help& help, glosaview::HelpFile file);

// A handle on a file the reader took, with the unit's names or the warning
// that says why there are none, in the thread's language.
glosa_help* NewHelp(glosaview::HelpFile file, std::optional<std::string> unitWarning);

// The topic's title, and the unit's name at index, in UTF-8.
const std::string& TitleOf(glosa_help& help, std::size_t topic);
const std::string& NameAt(glosa_help& help, std::size_t index);

}  // namespace glosahelp

#endif
