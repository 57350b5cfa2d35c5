#ifndef GLOSAVIEW_DUMP_DUMP_WRITER_H
#define GLOSAVIEW_DUMP_DUMP_WRITER_H

#include <ostream>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// The whole file as text in UTF-8, in file order: the header, every topic
// with its paragraphs and references, then the index. One thing a line, the
// same file always giving the same text wherever it lies, so that two dumps
// diff well.
void WriteDump(const HelpFile& file, std::ostream& out);

}  // namespace glosaview

#endif
