#ifndef GLOSAVIEW_DECOMPILE_TOPIC_LINES_H
#define GLOSAVIEW_DECOMPILE_TOPIC_LINES_H

#include <cstddef>
#include <string>
#include <vector>

#include "glosaview/decompile/source_problem.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// Wrapping paragraphs are split into lines of about this many characters.
inline constexpr std::size_t WrapWidth = 78;

// A reference as the source writes it: its shown text in the topic's text
// (from 0), and the name it leads to.
struct SourceReference {
  std::size_t Start = 0;
  std::size_t Length = 0;
  std::string Name;
};

// The source lines (without their ends) that give back the topic's
// paragraphs and references: an empty line for each CR that leads a
// paragraph, wrapping text split at blanks, fixed text at its CRs, and the
// references' markup in braces. What no line can give is added to problems
// under place, and the closest line is written.
std::vector<std::string> TopicLines(const Topic& topic, std::vector<SourceReference> references,
                                    const std::string& place, SourceProblems& problems);

}  // namespace glosaview

#endif
