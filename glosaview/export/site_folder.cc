/*
 * Keeps one folder open by descriptor and looks up, reads, writes and removes files in it by plain
 * name. A write goes to a temporary file first and is renamed over the wanted name only once all
 * bytes are written and the file is closed. System errors in writing, removing and opening become
 * SiteError with the path at fault, while KindOf and Read answer with a value instead.
 */
#include "glosaview/export/site_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "glosaview/export/site_texts.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {

SiteError::SiteError(const std::string& path, const std::string& problem)
    : std::runtime_error(reader_texts::ErrorLine(path, std::nullopt, problem)) {}

namespace {

// A folder of the real file system, held open so that every name is
// looked up in it, wherever the path may lead later on.
class RealSiteFolder final : public SiteFolder {
 public:
  RealSiteFolder(std::string path, int fd) : Path(std::move(path)), Fd(fd) {}
  ~RealSiteFolder() override { close(Fd); }
  // The destructor closes the descriptor, so a copy would close it twice.
  RealSiteFolder(const RealSiteFolder&) = delete;
  RealSiteFolder& operator=(const RealSiteFolder&) = delete;

  EntryKind KindOf(const std::string& name) override {
    struct stat status {};
    if (fstatat(Fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // Only a name known to be missing is Absent; a lookup that fails otherwise counts as
      // something no file can replace.
      return errno == ENOENT ? EntryKind::Absent : EntryKind::Other;
    }
    // A symbolic link is replaced as a file is, never followed.
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode) ? EntryKind::File : EntryKind::Other;
  }

  std::optional<std::string> Read(const std::string& name) override {
    const int fd = openat(Fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string contents;
    char chunk[8192];
    ssize_t got = 0;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) {
      contents.append(chunk, static_cast<std::size_t>(got));
    }
    close(fd);
    // A read error drops what was gathered; an empty file gives an empty string, not nullopt.
    if (got < 0) return std::nullopt;
    return contents;
  }

  void Write(const std::string& name, std::string_view contents) override {
    const std::string temporary = TemporaryName();
    const int fd =
        openat(Fd, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(name, errno);
    const int error = WriteAll(fd, contents);
    // The first error is the one reported: a failed close counts only when all bytes were written.
    if (close(fd) != 0 && error == 0) Discard(temporary, name, errno);
    if (error != 0) Discard(temporary, name, error);
    if (renameat(Fd, temporary.c_str(), Fd, name.c_str()) != 0) Discard(temporary, name, errno);
  }

  void Remove(const std::string& name) override {
    if (unlinkat(Fd, name.c_str(), 0) != 0 && errno != ENOENT) {
      throw SiteError(Path + "/" + name, site_texts::RemoveFailed(errno));
    }
  }

 private:
  // Unique to this run: no other run and no file of the user has it.
  std::string TemporaryName() {
    return ".glosaview-" + std::to_string(getpid()) + "-" + std::to_string(++Written) + ".tmp";
  }

  // Returns 0 or an errno value. A write may take only part: of 10000 bytes with 4096 taken, the
  // loop goes on with 5904. A write that takes nothing ends as ENOSPC, so the loop cannot spin.
  static int WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
      const ssize_t written = write(fd, contents.data(), contents.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return written < 0 ? errno : ENOSPC;
      contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
  }

  [[noreturn]] void Discard(const std::string& temporary, const std::string& name, int error) {
    // The error was saved by the caller, because this call may change errno.
    unlinkat(Fd, temporary.c_str(), 0);
    Fail(name, error);
  }

  [[noreturn]] void Fail(const std::string& name, int error) const {
    throw SiteError(Path + "/" + name, site_texts::WriteFailed(error));
  }

  std::string Path;
  int Fd;
  int Written = 0;
};

}  // namespace

std::unique_ptr<SiteFolder> OpenSiteFolder(const std::string& path) {
  // An existing path passes here whatever it is; O_DIRECTORY below turns down one that is no
  // directory.
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    throw SiteError(path, site_texts::FolderNotMade(errno));
  }
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw SiteError(path, site_texts::FolderNotOpened(errno));
  return std::make_unique<RealSiteFolder>(path, fd);
}

}  // namespace glosaview
