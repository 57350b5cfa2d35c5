#ifndef GLOSAHELP_LAYOUT_HANDLE_H
#define GLOSAHELP_LAYOUT_HANDLE_H

#include <string>
#include <vector>

#include "glosaview/browser/topic_layout.h"

// What a glosa_help_layout handle holds: the browser's layout of a topic
// and the bytes of each line's cells side by side, for the program to read.
struct glosa_help_layout {
  glosaview::TopicLayout Layout;
  std::vector<std::string> Lines;
};

namespace glosahelp {

glosa_help_layout* NewLayout(glosaview::TopicLayout layout);

}  // namespace glosahelp

#endif
