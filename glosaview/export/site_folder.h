#ifndef GLOSAVIEW_EXPORT_SITE_FOLDER_H
#define GLOSAVIEW_EXPORT_SITE_FOLDER_H

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glosaview {

// A folder that cannot be written as asked: the folder or file at fault
// and what is wrong; what() is the line shown to the user, in UTF-8.
class SiteError : public std::runtime_error {
 public:
  SiteError(const std::string& path, const std::string& problem);
};

// What stands under a name of the folder: nothing, a file (or a symbolic
// link, which a write replaces as it would a file), or something that no
// file can replace (a directory, a device).
enum class EntryKind { Absent, File, Other };

// The one folder a site is written into. Names are plain file names inside
// it (no '/', never "." or ".."), so nothing is ever written elsewhere;
// names are taken exactly as they are, letter case included.
class SiteFolder {
 public:
  virtual ~SiteFolder() = default;

  virtual EntryKind KindOf(const std::string& name) = 0;
  // The file's bytes; nothing when it is not a regular file that can be
  // read.
  virtual std::optional<std::string> Read(const std::string& name) = 0;
  // Puts a whole new file under the name, written beside it first and then
  // put in its place in one step, so that the name never leads to half a
  // file; what stood there (a file or a symbolic link) is replaced, never
  // followed. Fails with SiteError.
  virtual void Write(const std::string& name, std::string_view contents) = 0;
  // Removes the file; fails with SiteError.
  virtual void Remove(const std::string& name) = 0;
};

// The folder at path, made when it does not exist (its parent must).
// Fails with SiteError.
std::unique_ptr<SiteFolder> OpenSiteFolder(const std::string& path);

}  // namespace glosaview

#endif
