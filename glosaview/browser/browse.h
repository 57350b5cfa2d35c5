#ifndef GLOSAVIEW_BROWSER_BROWSE_H
#define GLOSAVIEW_BROWSER_BROWSE_H

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

#include "glosaview/browser/help_reload.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The topic a user names on the command line: by context number, or by a
// name of the unit; the first topic when none is named. Nothing when the
// file has no such topic, or none at all.
std::optional<std::size_t> StartTopic(const HelpFile& file, std::optional<std::string_view> wanted);

// Browses the file in the terminal from the topic named (see StartTopic)
// until the reader quits: exit code 0; 1 with a message on err when there
// is no such topic or no terminal; 255 when a signal (SIGINT, SIGTERM,
// SIGHUP) ended it. The terminal is given back on every way out.
int Browse(const HelpFile& file, std::optional<std::string_view> wanted, std::ostream& err);
// The same on reload's File, which the browser follows on disk (see
// RunBrowser).
int Browse(HelpReload& reload, std::optional<std::string_view> wanted, std::ostream& err);

}  // namespace glosaview

#endif
