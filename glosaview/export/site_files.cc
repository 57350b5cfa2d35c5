/*
 * Picks a mark by the ending of the name alone, with letter case counted.
 */
#include "glosaview/export/site_files.h"

namespace glosaview {

std::string_view MarkOf(std::string_view name) {
  if (name.ends_with(".html")) return PageMark;
  if (name.ends_with(".css")) return StyleSheetMark;
  if (name.ends_with(".js")) return ScriptMark;
  return {};
}

}  // namespace glosaview
