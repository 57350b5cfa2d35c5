#ifndef GLOSAVIEW_EXPORT_SITE_FILES_H
#define GLOSAVIEW_EXPORT_SITE_FILES_H

#include <cstddef>
#include <string>
#include <string_view>

namespace glosaview {

// Where the bytes of one file of a site go, a piece at a time.
class SiteSink {
 public:
  virtual ~SiteSink() = default;
  virtual void Append(std::string_view bytes) = 0;
};

// The files of a site, in the order they are written, each made only when
// it is written: a site is never whole in memory.
class SiteFiles {
 public:
  virtual ~SiteFiles() = default;
  virtual std::size_t Count() const = 0;
  // A plain file name, no two alike.
  virtual const std::string& NameOf(std::size_t file) const = 0;
  virtual void Write(std::size_t file, SiteSink& sink) const = 0;
};

// The first bytes of every file an export writes, by which a later export
// knows it for its own: by the file's extension. A page's mark comes before
// its language, so that an export in one language knows the pages of the
// other for its own.
inline constexpr std::string_view PageMark = "<!DOCTYPE html>\n<!-- glosaview -->\n";
inline constexpr std::string_view StyleSheetMark = "/* glosaview */\n";
inline constexpr std::string_view ScriptMark = "// glosaview\n";

// The mark for a file of that name; empty for a name no export writes.
std::string_view MarkOf(std::string_view name);

}  // namespace glosaview

#endif
