#ifndef GLOSAVIEW_EXPORT_EXPORT_SITE_H
#define GLOSAVIEW_EXPORT_EXPORT_SITE_H

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "glosaview/export/site_files.h"
#include "glosaview/export/site_folder.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The file that says which files of a folder an export wrote: its first
// line, then for each file the SHA-256 of the bytes written and the name.
inline constexpr const char* SiteMarker = ".glosaview-site";
inline constexpr const char* SiteMarkerHeader = "glosaview site 2";

// More pages than a help file of an application needs: a file that would
// give more is refused unless the user allows them.
inline constexpr std::size_t DefaultMaxPages = 10000;

struct ExportOptions {
  // Files in the way that no export wrote may be replaced.
  bool Force = false;
  std::size_t MaxPages = DefaultMaxPages;
};

// Asked between the steps of an export: true once it is to stop.
using StopRequest = std::function<bool()>;

// An export stopped on request, the folder as it was.
struct SiteStopped {};

// Writes the site's files into the folder (whose path is for messages),
// replacing the site an earlier export wrote whole or not at all: every
// file is written beside its place first, and only once all are written do
// they take their places, each in one step. A file in the way is replaced
// only when an earlier export wrote it and it is still as written (the
// marker says so, and it begins as this program's files do), or when
// forced; otherwise nothing at all is written. Files of an earlier export
// that the new site no longer has are removed, as are the temporaries an
// export that was killed left. Fails with SiteError, or SiteStopped when
// stop asks before the files take their places.
void WriteSite(SiteFolder& folder, const std::string& path, const SiteFiles& site, bool force,
               const StopRequest& stop);

// glosaview --html DIR FILE.HLP: the whole export, which Ctrl-C, SIGTERM
// and SIGHUP stop; exit code 0, 1 with a message on err, or 255 when
// stopped. A file of more pages than options allow is refused before
// anything is written.
int ExportHtml(const HelpFile& file, const std::string& path, const ExportOptions& options,
               std::ostream& err);

}  // namespace glosaview

#endif
