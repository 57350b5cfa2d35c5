#ifndef GLOSAVIEW_CHECK_HELP_CHECKER_H
#define GLOSAVIEW_CHECK_HELP_CHECKER_H

#include <cstddef>
#include <ostream>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Fixed lines wider than this are reported unless told otherwise.
inline constexpr int DefaultCheckWidth = 78;

// What a help author wants to know before shipping the file, one line each
// in UTF-8, "FILE: topic NAME (contexte N): what", in file order.
//
// The findings make the help wrong for its readers: references that lead
// nowhere, topics no name leads to, context numbers lost to another topic,
// identifiers a Pascal compiler refuses in the unit, fixed lines wider than
// the width. A check that finds any fails. They are written to findings as
// they are found, topic by topic.
//
// The notes are wrong for no one: the topics that a name leads to but that
// browsing from the first topic does not reach. They are written to notes,
// when given, once every finding has been written.
struct CheckCounts {
  std::size_t Findings = 0;
  std::size_t Notes = 0;
};

CheckCounts CheckHelpFile(const HelpFile& file, std::ostream& findings,
                          std::ostream* notes = nullptr, int width = DefaultCheckWidth);

}  // namespace glosaview

#endif
