#ifndef GLOSAVIEW_DECOMPILE_SOURCE_PROBLEM_H
#define GLOSAVIEW_DECOMPILE_SOURCE_PROBLEM_H

#include <string>
#include <vector>

namespace glosaview {

// Something of the file that no source can give back exactly: where it
// lies ("topic Intro (contexte 3)"; empty for the whole file) and what it is.
struct SourceProblem {
  std::string Place;
  std::string What;
};

using SourceProblems = std::vector<SourceProblem>;

}  // namespace glosaview

#endif
