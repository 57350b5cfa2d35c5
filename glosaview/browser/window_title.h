#ifndef GLOSAVIEW_BROWSER_WINDOW_TITLE_H
#define GLOSAVIEW_BROWSER_WINDOW_TITLE_H

#include <string>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// The name of the topic as its window's title: its name, else its lowest
// context number ("Contexte 12"), else where its record is.
std::u32string WindowTitle(const HelpFile& file, const Topic& topic);

}  // namespace glosaview

#endif
