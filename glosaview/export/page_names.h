#ifndef GLOSAVIEW_EXPORT_PAGE_NAMES_H
#define GLOSAVIEW_EXPORT_PAGE_NAMES_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/reader/help_file.h"

namespace glosaview {

// The site's own pages and files besides the topics'.
inline constexpr const char* IndexPage = "index.html";
inline constexpr const char* StyleSheet = "glosa.css";
inline constexpr const char* SearchScript = "search.js";
inline constexpr const char* SearchData = "search-data.js";

// The file name of each topic's page, in the order of the file's Topics:
// from its name in small letters a to z, digits, '_' and '-' only (accents
// taken off, anything else a '-'), else from its context number
// ("context-12.html"), else from its place in the file ("topic-3.html").
// No two are the same, even where letter case does not count, none is the
// index page's, and none is a name that some systems keep for devices.
std::vector<std::string> PageNames(const HelpFile& file);

}  // namespace glosaview

#endif
