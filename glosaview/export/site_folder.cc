#include "glosaview/export/site_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "glosaview/export/site_texts.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {

SiteError::SiteError(const std::string& path, const std::string& problem)
    : std::runtime_error(reader_texts::ErrorLine(path, std::nullopt, problem)) {}

std::optional<std::string> ReadWhole(SiteFolder& folder, const std::string& name) {
  std::string contents;
  if (!folder.ReadEach(name, [&contents](std::string_view piece) { contents += piece; })) {
    return std::nullopt;
  }
  return contents;
}

namespace {

constexpr std::size_t ReadPiece = 65536;

bool Unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// A file being written; closed on every way out, but only Close reports.
class RealSiteOutput final : public SiteOutput {
 public:
  RealSiteOutput(int fd, std::string shown) : Fd(fd), Shown(std::move(shown)) {}
  ~RealSiteOutput() override {
    if (Fd >= 0) close(Fd);
  }
  RealSiteOutput(const RealSiteOutput&) = delete;
  RealSiteOutput& operator=(const RealSiteOutput&) = delete;

  void Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written = write(Fd, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) Fail(written < 0 ? errno : ENOSPC);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Close() override {
    const int fd = Fd;
    Fd = -1;
    if (close(fd) != 0 && errno != EINTR) Fail(errno);
  }

 private:
  [[noreturn]] void Fail(int error) const {
    throw SiteError(Shown, site_texts::WriteFailed(error));
  }

  int Fd;
  std::string Shown;
};

// A folder of the real file system, held open so that every name is
// looked up in it, wherever the path may lead later on.
class RealSiteFolder final : public SiteFolder {
 public:
  RealSiteFolder(std::string path, int fd) : Path(std::move(path)), Fd(fd) {}
  ~RealSiteFolder() override { close(Fd); }
  RealSiteFolder(const RealSiteFolder&) = delete;
  RealSiteFolder& operator=(const RealSiteFolder&) = delete;

  EntryKind KindOf(const std::string& name) override {
    struct stat status {};
    if (fstatat(Fd, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      return errno == ENOENT ? EntryKind::Absent : EntryKind::Other;
    }
    // A symbolic link is replaced as a file is, never followed.
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode) ? EntryKind::File : EntryKind::Other;
  }

  std::vector<std::string> Names() override {
    std::vector<std::string> names;
    const int fd = openat(Fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* entries = fdopendir(fd);
    if (entries == nullptr) {
      close(fd);
      return names;
    }
    while (const dirent* entry = readdir(entries)) {
      const std::string_view name = entry->d_name;
      if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(entries);
    return names;
  }

  bool ReadEach(const std::string& name,
                const std::function<void(std::string_view)>& take) override {
    // Not blocking: a FIFO would wait for a writer before fstat could tell.
    const int fd = openat(Fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    bool read = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    std::array<char, ReadPiece> piece{};
    while (read) {
      const ssize_t got = ::read(fd, piece.data(), piece.size());
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        read = got == 0;
        break;
      }
      take(std::string_view(piece.data(), static_cast<std::size_t>(got)));
    }
    close(fd);
    return read;
  }

  std::unique_ptr<SiteOutput> Create(const std::string& name, const std::string& shown) override {
    const int fd =
        openat(Fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) Fail(shown, errno);
    return std::make_unique<RealSiteOutput>(fd, At(shown));
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (renameat2(Fd, from.c_str(), Fd, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (!Unsupported(errno)) Fail(to, errno);
    // Where renames cannot refuse to replace, a link can.
    if (linkat(Fd, from.c_str(), Fd, to.c_str(), 0) != 0) Fail(to, errno);
    unlinkat(Fd, from.c_str(), 0);
  }

  void Replace(const std::string& from, const std::string& to) override {
    if (renameat(Fd, from.c_str(), Fd, to.c_str()) != 0) Fail(to, errno);
  }

  bool Exchange(const std::string& first, const std::string& second) override {
    if (renameat2(Fd, first.c_str(), Fd, second.c_str(), RENAME_EXCHANGE) == 0) return true;
    if (Unsupported(errno)) return false;
    Fail(second, errno);
  }

  void Remove(const std::string& name) override {
    if (unlinkat(Fd, name.c_str(), 0) != 0 && errno != ENOENT) {
      throw SiteError(At(name), site_texts::RemoveFailed(errno));
    }
  }

 private:
  std::string At(const std::string& name) const { return Path + "/" + name; }

  [[noreturn]] void Fail(const std::string& name, int error) const {
    throw SiteError(At(name), site_texts::WriteFailed(error));
  }

  std::string Path;
  int Fd;
};

}  // namespace

std::unique_ptr<SiteFolder> OpenSiteFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    throw SiteError(path, site_texts::FolderNotMade(errno));
  }
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw SiteError(path, site_texts::FolderNotOpened(errno));
  // Held while the export lasts, so that it alone writes there and may
  // take the temporaries it finds for those of an export that ended.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    close(fd);
    if (error == EWOULDBLOCK) throw SiteError(path, site_texts::FolderInUse());
    throw SiteError(path, site_texts::FolderNotOpened(error));
  }
  return std::make_unique<RealSiteFolder>(path, fd);
}

}  // namespace glosaview
