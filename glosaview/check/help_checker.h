#ifndef GLOSAVIEW_CHECK_HELP_CHECKER_H
#define GLOSAVIEW_CHECK_HELP_CHECKER_H

#include <cstddef>
#include <ostream>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Fixed lines wider than this are reported unless told otherwise.
inline constexpr int DefaultCheckWidth = 78;

// What a help author wants to know before shipping the file, written to
// out one finding a line in UTF-8, "FILE: topic NAME (contexte N): what",
// in file order: references that lead nowhere, topics nothing leads to,
// context numbers and identifiers the unit's names share, names that are
// no Pascal identifier, fixed lines wider than width. Returns how many
// there were: none when all is well.
std::size_t CheckHelpFile(const HelpFile& file, std::ostream& out, int width = DefaultCheckWidth);

}  // namespace glosaview

#endif
