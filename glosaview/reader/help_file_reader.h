#ifndef GLOSAVIEW_READER_HELP_FILE_READER_H
#define GLOSAVIEW_READER_HELP_FILE_READER_H

#include <string>
#include <string_view>

#include "glosa/host/host.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// Reads the named help file through the host and checks every number in it
// against the file: the header, the index, every topic record and every
// reference. What cannot be right fails with ReadError; what is merely odd
// (a reference that leads nowhere, a topic no index entry leads to) is kept
// in the model for the modes to show. Names are not looked up here.
HelpFile ReadHelpFile(glosa::Host& host, std::string_view name);

// The same checks on bytes already in memory, which the model keeps; name
// is for the messages.
HelpFile ParseHelpFile(std::string_view name, std::string bytes);

}  // namespace glosaview

#endif
