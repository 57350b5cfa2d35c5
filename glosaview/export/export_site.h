#ifndef GLOSAVIEW_EXPORT_EXPORT_SITE_H
#define GLOSAVIEW_EXPORT_EXPORT_SITE_H

#include <ostream>
#include <string>
#include <vector>

#include "glosaview/export/site_folder.h"
#include "glosaview/export/site_pages.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The file that says which files of a folder an export wrote: its first
// line, then one name a line.
inline constexpr const char* SiteMarker = ".glosaview-site";
inline constexpr const char* SiteMarkerHeader = "glosaview site";

// Writes the site's files into the folder (whose path is for messages).
// A file that is there already is replaced only when an earlier export
// wrote it (the marker says so) or when forced; otherwise nothing at all is
// written. Files of an earlier export that the new site no longer has are
// removed. Fails with SiteError.
void WriteSite(SiteFolder& folder, const std::string& path, const std::vector<SiteFile>& site,
               bool force);

// glosaview --html DIR FILE.HLP [--force]: the whole export; exit code 0,
// or 1 with a message on err.
int ExportHtml(const HelpFile& file, const std::string& path, bool force, std::ostream& err);

}  // namespace glosaview

#endif
