#ifndef GLOSAVIEW_BROWSER_HELP_RELOAD_H
#define GLOSAVIEW_BROWSER_HELP_RELOAD_H

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "glosa/host/host.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// What the watch of a help file has to tell.
enum class FileNews { None, Changed, Unwatched };

// The help file of a help window, followed on disk: watched through the
// host, and read anew when it has changed or when the reader asks. The file
// shown before the last reading is kept as well, for the window to find its
// place in the new one; the first is the caller's, who keeps it.
class HelpReload {
 public:
  // Reads the file and its names as they stand; fails with ReadError or
  // std::bad_alloc.
  using ReadFile = std::function<HelpFile()>;

  // Watches the file called name, shown first as file; a watch that cannot
  // begin leaves the reading that the reader asks for.
  HelpReload(glosa::Host& host, const std::string& name, const HelpFile& file, ReadFile read);

  const HelpFile& File() const { return *Shown; }
  // The last file read, once the window is done with it; nothing when none
  // was.
  std::unique_ptr<HelpFile> TakeFileRead() { return std::move(Latest); }
  // What the wait for keys may end on too; -1 when nothing is watched.
  int WakeDescriptor() const;
  // Takes what the watch saw: a change, once those close behind it have
  // come too (see SettleChange), or the news that the file is watched no
  // longer.
  FileNews TakeNews();
  // Reads the file anew: nothing once File is the new one; else why it
  // could not be read (UTF-8), and File is as it was.
  std::optional<std::string> ReadAgain();

 private:
  glosa::Host& FileHost;
  ReadFile Read;
  bool Watching = false;
  const HelpFile* Shown;
  std::unique_ptr<HelpFile> Latest;
  std::unique_ptr<HelpFile> Before;
};

}  // namespace glosaview

#endif
