#ifndef GLOSAVIEW_CHECK_HELP_CHECKER_H
#define GLOSAVIEW_CHECK_HELP_CHECKER_H

#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// Fixed lines wider than this are reported unless told otherwise.
inline constexpr int DefaultCheckWidth = 78;

// What a help author wants to know before shipping the file, one line each
// in UTF-8, "FILE: topic NAME (contexte N): what", in file order.
struct CheckReport {
  // What makes the help wrong for its readers: references that lead
  // nowhere, topics no name leads to, context numbers lost to another
  // topic, identifiers a Pascal compiler refuses in the unit, fixed lines
  // wider than the width. A check that finds any fails.
  std::vector<std::string> Findings;
  // What is wrong for no one: the topics that a name leads to but that
  // browsing from the first topic does not reach.
  std::vector<std::string> Notes;
};

CheckReport CheckHelpFile(const HelpFile& file, int width = DefaultCheckWidth);

}  // namespace glosaview

#endif
