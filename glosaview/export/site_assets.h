#ifndef GLOSAVIEW_EXPORT_SITE_ASSETS_H
#define GLOSAVIEW_EXPORT_SITE_ASSETS_H

#include <string_view>

namespace glosaview {

// The look of a text-mode help window: a framed cyan window on blue, black
// text in a monospace font, references in yellow, the status line grey.
extern const std::string_view StyleSheetText;

// Shows the search box, loads the topics' texts the first time it is used
// and lists the topics that hold what is typed (case and accents aside).
extern const std::string_view SearchScriptText;

}  // namespace glosaview

#endif
