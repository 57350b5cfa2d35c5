#ifndef GLOSAVIEW_EXPORT_SITE_FOLDER_H
#define GLOSAVIEW_EXPORT_SITE_FOLDER_H

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "glosaview/export/site_files.h"

namespace glosaview {

// A folder that cannot be written as asked: the folder or file at fault
// and what is wrong; what() is the line shown to the user, in UTF-8.
class SiteError : public std::runtime_error {
 public:
  SiteError(const std::string& path, const std::string& problem);
};

// What stands under a name of the folder: nothing, a file (or a symbolic
// link, which a write replaces as it would a file), or something that no
// file can replace (a directory, a device, a FIFO).
enum class EntryKind { Absent, File, Other };

// A new file of the folder as it is written. Close is the last call, and
// the one that tells whether every byte was taken.
class SiteOutput : public SiteSink {
 public:
  // Fails with SiteError.
  void Append(std::string_view bytes) override = 0;
  virtual void Close() = 0;
};

// The one folder a site is written into. Names are plain file names inside
// it (no '/', never "." or ".."), so nothing is ever written elsewhere;
// names are taken exactly as they are, letter case included. A symbolic
// link is never followed: it is replaced or removed as a file is. Every
// call but KindOf, Names and ReadEach fails with SiteError.
class SiteFolder {
 public:
  virtual ~SiteFolder() = default;

  virtual EntryKind KindOf(const std::string& name) = 0;
  // The names of everything in the folder.
  virtual std::vector<std::string> Names() = 0;
  // Gives each piece of the file's bytes to take, in order; false, at once,
  // when it is not a regular file that reads (never a wait on a FIFO).
  virtual bool ReadEach(const std::string& name,
                        const std::function<void(std::string_view)>& take) = 0;
  // A new file under a name that nothing has; its errors name shown, the
  // file it is written for.
  virtual std::unique_ptr<SiteOutput> Create(const std::string& name, const std::string& shown) = 0;
  // Gives the file at from the name to, which nothing may have.
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Gives the file at from the name to, in place of what is there.
  virtual void Replace(const std::string& from, const std::string& to) = 0;
  // Swaps the files at two names in one step; false, with nothing done,
  // where the file system cannot.
  virtual bool Exchange(const std::string& first, const std::string& second) = 0;
  // Removes the file, if there is one.
  virtual void Remove(const std::string& name) = 0;
};

// The whole of a file that reads, for small files; nothing otherwise.
std::optional<std::string> ReadWhole(SiteFolder& folder, const std::string& name);

// The folder at path, made when it does not exist (its parent must), and
// held for this export alone: another export into it is refused until this
// one ends. Fails with SiteError.
std::unique_ptr<SiteFolder> OpenSiteFolder(const std::string& path);

}  // namespace glosaview

#endif
