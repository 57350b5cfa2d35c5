#ifndef GLOSAVIEW_JSON_JSON_WRITER_H
#define GLOSAVIEW_JSON_JSON_WRITER_H

#include <ostream>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// The model as one JSON document in UTF-8 (the README gives its schema):
// texts converted from code page 850, every number as the file has it.
void WriteJson(const HelpFile& file, std::ostream& out);

}  // namespace glosaview

#endif
