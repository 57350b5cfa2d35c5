#ifndef GLOSAHELP_SHOW_HELP_H
#define GLOSAHELP_SHOW_HELP_H

#include <optional>

#include "glosahelp/glosahelp.h"
#include "glosahelp/help_handle.h"

namespace glosahelp {

// What a window gave: the context number to open help at again (-1: none),
// and the signal that closed a window over the whole terminal, for the
// program to have once everything is back.
struct Shown {
  int Context = -1;
  std::optional<int> StopSignal;
};

// The help window of glosa_help_show, from the topic of context or the
// first one, in the window's language or else the help's. Fails with
// std::runtime_error, its message in that language.
Shown Show(glosa_help& help, unsigned context, const glosa_help_window* window);

}  // namespace glosahelp

#endif
