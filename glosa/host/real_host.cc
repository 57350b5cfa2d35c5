#include "glosa/host/real_host.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "glosa/host/dos_error.h"
#include "glosa/host/halt.h"
#include "glosa/host/name_lookup.h"
#include "glosa/host/utf8_locale.h"
#include "text/terminal_text.h"

namespace glosa {

namespace {

volatile sig_atomic_t InterruptPending = 0;
constexpr int InterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};

void NoteInterrupt(int) {
  InterruptPending = 1;
}

void HaltIfInterrupted() {
  if (InterruptPending) Halt(InterruptExitCode);
}

HostResult Failure(int error) {
  return HostResult{error, 0};
}

HostResult Success(int32_t value) {
  return HostResult{0, value};
}

HostResult ErrnoFailure(HostOperation call) {
  return Failure(DosErrorOf(call, errno));
}

// Linux refuses a write to a handle opened for reading as a bad handle;
// DOS calls it access denied.
HostResult WriteFailure(HostOperation call, FileHandle handle) {
  if (errno == EBADF && fcntl(handle, F_GETFD) != -1) return Failure(HostAccessDenied);
  return ErrnoFailure(call);
}

// A file that cannot take more bytes: DOS reports this as a short count.
bool IsDiskFull(int error) {
  return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

// Writes until all count bytes are taken or the file takes no more; bytes
// already on disk count, so that the caller sees a short write.
template <typename WriteSome>
HostResult WriteWhatFits(HostOperation call, FileHandle handle, uint16_t count,
                         WriteSome writeSome) {
  HaltIfInterrupted();
  int32_t written = 0;
  while (written < count) {
    ssize_t taken = writeSome(written);
    if (taken < 0) {
      if (errno == EINTR) {
        HaltIfInterrupted();
        continue;
      }
      if (written > 0 || IsDiskFull(errno)) break;
      return WriteFailure(call, handle);
    }
    if (taken == 0) break;
    written += static_cast<int32_t>(taken);
  }
  return Success(written);
}

bool Exists(const std::string& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0;
}

// Calls visit with the name of each entry of the directory.
template <typename Visit>
void ForEachEntry(const std::string& directory, Visit visit) {
  DIR* entries = opendir(directory.empty() ? "." : directory.c_str());
  if (entries == nullptr) return;
  while (const dirent* entry = readdir(entries)) visit(std::string_view(entry->d_name));
  closedir(entries);
}

// A closed or failing standard output loses the text, as on DOS.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno != EINTR) return;
      HaltIfInterrupted();
      continue;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

struct FileIdentity {
  bool Exists = false;
  // False when the system could not tell whether there is a file.
  bool Known = true;
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The errors that say a name reaches no file; any other (a fault of the
// disk) leaves it unknown.
bool ReachesNoFile(int error) {
  return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP ||
         error == EACCES;
}

FileIdentity IdentityOf(const std::string& path) {
  struct stat status;
  if (stat(path.empty() ? "." : path.c_str(), &status) != 0) {
    return {false, ReachesNoFile(errno), 0, 0};
  }
  return FileIdentity{true, true, status.st_dev, status.st_ino};
}

bool IsDirectory(const std::string& path) {
  struct stat status;
  return stat(path.empty() ? "." : path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// As many links as Linux follows in one path.
constexpr int MaxSymbolicLinks = 40;

std::optional<std::string> LinkTarget(const std::string& path) {
  std::string target(PATH_MAX, '\0');
  ssize_t length = readlink(path.c_str(), target.data(), target.size());
  if (length < 0) return std::nullopt;
  target.resize(static_cast<size_t>(length));
  return target;
}

// Each text the host is given is whole: nothing waits for a next one.
std::string Utf8ShownOnTerminal(std::string_view bytes, bool utf8Terminal) {
  Utf8ForTerminal shown(utf8Terminal);
  return shown.Show(bytes) + shown.Finish();
}

// Linux finds no entry where a directory of the path is missing too; DOS
// tells the two apart.
HostResult NameFailure(HostOperation call, const std::string& path) {
  int error = errno;
  if (error == ENOENT && !IsDirectory(SplitDirectory(path).first)) {
    return Failure(HostPathNotFound);
  }
  return Failure(DosErrorOf(call, error));
}

// The handle of a file opened without waiting when it is a regular file
// that 32-bit positions reach whole, reading as any other then; else why
// not.
HostResult RegularFileAt(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return ErrnoFailure(HostOperation::Read);
  if (!S_ISREG(status.st_mode)) return Failure(HostNotRegularFile);
  if (status.st_size > MaxFileSize) return Failure(HostFileTooLarge);
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    return ErrnoFailure(HostOperation::Read);
  }
  return Success(fd);
}

}  // namespace

std::string ResolveHostPath(std::string_view name) {
  return ResolveName(name, Exists, [](const std::string& directory, auto visit) {
    ForEachEntry(directory, visit);
  });
}

RealHost::RealHost()
    : OnTerminal(isatty(STDOUT_FILENO) == 1),
      ErrorsOnTerminal(isatty(STDERR_FILENO) == 1),
      Utf8Terminal(EnvironmentIsUtf8([](const char* name) { return std::getenv(name); })) {}

RealHost::~RealHost() {
  ReleaseTemporaries();
  if (Watcher >= 0) close(Watcher);
}

void RealHost::InstallSignalHandlers() {
  struct sigaction interrupt = {};
  interrupt.sa_handler = NoteInterrupt;
  sigemptyset(&interrupt.sa_mask);
  // No SA_RESTART: the wait for input must return to notice the interrupt.
  interrupt.sa_flags = 0;
  for (int signal : InterruptSignals) sigaction(signal, &interrupt, nullptr);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
}

std::string RealHost::FoundName(std::string_view name) {
  return ResolveHostPath(name);
}

bool RealHost::GetAttributes(std::string_view name) {
  struct stat status;
  return stat(ResolveHostPath(name).c_str(), &status) == 0;
}

HostResult RealHost::Create(std::string_view name) {
  // Read-write: the help file is read back while it is written.
  std::string path = ResolveHostPath(name);
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return NameFailure(HostOperation::Create, path);
  return Success(fd);
}

HostResult RealHost::Open(std::string_view name) {
  std::string path = ResolveHostPath(name);
  int fd;
  // A FIFO waits here for its writer, as long as no interrupt comes.
  while ((fd = open(path.c_str(), O_RDONLY | O_CLOEXEC)) < 0 && errno == EINTR) {
    HaltIfInterrupted();
  }
  if (fd < 0) return NameFailure(HostOperation::Open, path);
  struct stat status;
  // The file was found: a failing fstat is a fault of the disk, not a
  // missing file.
  if (fstat(fd, &status) != 0) {
    HostResult failure = ErrnoFailure(HostOperation::Read);
    close(fd);
    return failure;
  }
  if (S_ISDIR(status.st_mode)) {
    close(fd);
    return Failure(HostAccessDenied);
  }
  return Success(fd);
}

HostResult RealHost::OpenRegular(std::string_view name) {
  std::string path = ResolveHostPath(name);
  // Not blocking: a FIFO would wait for a writer before fstat could tell.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return NameFailure(HostOperation::Open, path);
  const HostResult examined = RegularFileAt(fd);
  if (!examined.Ok()) close(fd);
  return examined;
}

HostResult RealHost::Read(FileHandle handle, void* buffer, uint16_t count) {
  HaltIfInterrupted();
  ssize_t got;
  while ((got = read(handle, buffer, count)) < 0 && errno == EINTR) HaltIfInterrupted();
  if (got < 0) return ErrnoFailure(HostOperation::Read);
  return Success(static_cast<int32_t>(got));
}

HostResult RealHost::ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) {
  HaltIfInterrupted();
  ssize_t got;
  while ((got = pread(handle, buffer, count, position)) < 0 && errno == EINTR) {
    HaltIfInterrupted();
  }
  if (got < 0) return ErrnoFailure(HostOperation::ReadAt);
  return Success(static_cast<int32_t>(got));
}

HostResult RealHost::Write(FileHandle handle, const void* buffer, uint16_t count) {
  const char* bytes = static_cast<const char*>(buffer);
  return WriteWhatFits(HostOperation::Write, handle, count, [&](int32_t done) {
    return write(handle, bytes + done, static_cast<size_t>(count - done));
  });
}

HostResult RealHost::WriteAt(FileHandle handle, int32_t position, const void* buffer,
                             uint16_t count) {
  const char* bytes = static_cast<const char*>(buffer);
  return WriteWhatFits(HostOperation::WriteAt, handle, count, [&](int32_t done) {
    return pwrite(handle, bytes + done, static_cast<size_t>(count - done), position + done);
  });
}

HostResult RealHost::Seek(FileHandle handle, int32_t position) {
  off_t reached = lseek(handle, position, SEEK_SET);
  if (reached < 0) return ErrnoFailure(HostOperation::Seek);
  return Success(static_cast<int32_t>(reached));
}

HostResult RealHost::Size(FileHandle handle) {
  struct stat status;
  if (fstat(handle, &status) != 0) return ErrnoFailure(HostOperation::Size);
  // A size no 32-bit position can reach: the file cannot be read as one.
  if (status.st_size > MaxFileSize) return Failure(HostReadFault);
  return Success(static_cast<int32_t>(status.st_size));
}

HostResult RealHost::Truncate(FileHandle handle, int32_t size) {
  if (ftruncate(handle, size) != 0) return WriteFailure(HostOperation::Truncate, handle);
  return Success(size);
}

HostResult RealHost::Close(FileHandle handle) {
  // After EINTR the descriptor is closed all the same on Linux.
  if (close(handle) != 0 && errno != EINTR) return ErrnoFailure(HostOperation::Close);
  return Success(0);
}

HostResult RealHost::Delete(std::string_view name) {
  std::string path = ResolveHostPath(name);
  if (unlink(path.c_str()) != 0) return NameFailure(HostOperation::Delete, path);
  return Success(0);
}

OutputPlace RealHost::LocateOutput(std::string_view name) {
  std::string path = ResolveHostPath(name);
  for (int links = 0;; ++links) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0) {
      // Nothing there yet, or a path that cannot hold it: creating the file
      // tells which.
      if (errno == ENOENT || errno == ENOTDIR) return {0, FileKind::Absent, path};
      return {DosErrorOf(HostOperation::LocateOutput, errno), FileKind::Absent, path};
    }
    if (S_ISREG(status.st_mode)) return {0, FileKind::Regular, path};
    if (!S_ISLNK(status.st_mode)) return {0, FileKind::Other, path};
    if (links == MaxSymbolicLinks) return {HostPathNotFound, FileKind::Absent, path};
    std::optional<std::string> target = LinkTarget(path);
    if (!target) return {DosErrorOf(HostOperation::LocateOutput, errno), FileKind::Absent, path};
    path = target->starts_with('/') ? *target : SplitDirectory(path).first + *target;
  }
}

HostResult RealHost::CreateTemporary(std::string_view path) {
  const std::string file(path);
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return NameFailure(HostOperation::CreateTemporary, file);
  return Success(fd);
}

HostResult RealHost::HoldTemporary(FileHandle handle) {
  // Room for the hold first: once it is taken, nothing may throw.
  Holds.reserve(Holds.size() + 1);
  Held.reserve(Held.size() + 1);
  // The lock says "in use" to other runs. Taken after the creation, so a
  // run that removed the file as stale in between holds the lock, or has
  // left the file without a name.
  if (flock(handle, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return Failure(HostSharingViolation);
    return ErrnoFailure(HostOperation::HoldTemporary);
  }
  struct stat status;
  if (fstat(handle, &status) != 0) return ErrnoFailure(HostOperation::HoldTemporary);
  if (status.st_nlink == 0) return Failure(HostSharingViolation);
  // The lock lives as long as one descriptor of the file stays open: the
  // kept copy outlasts the close of the written file until this host ends.
  int hold = fcntl(handle, F_DUPFD_CLOEXEC, 0);
  if (hold < 0) return ErrnoFailure(HostOperation::HoldTemporary);
  Holds.push_back(hold);
  Held.push_back(HeldFile{status.st_dev, status.st_ino});
  return Success(0);
}

// A file that replaces another keeps its permissions; a failure to give
// them would leave the output open to more than its owner meant.
HostResult RealHost::CopyPermissions(FileHandle handle, std::string_view model) {
  const std::string modelFile(model);
  struct stat status;
  if (stat(modelFile.c_str(), &status) != 0) {
    if (errno == ENOENT) return Success(0);
    return ErrnoFailure(HostOperation::CopyPermissions);
  }
  if (S_ISREG(status.st_mode) && fchmod(handle, status.st_mode & 0777) != 0) {
    return ErrnoFailure(HostOperation::CopyPermissions);
  }
  return Success(0);
}

HostResult RealHost::Remove(std::string_view path) {
  const std::string file(path);
  int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return Success(0);
    // A symbolic link is removed itself, never what it names.
    if (errno != ELOOP) return NameFailure(HostOperation::Remove, file);
  } else if (!HeldHere(fd) && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return Failure(HostSharingViolation);
  }
  // Unlinked while the lock is held, so no run takes the file up meanwhile.
  HostResult removed = unlink(file.c_str()) == 0 || errno == ENOENT
                           ? Success(0)
                           : ErrnoFailure(HostOperation::Remove);
  if (fd >= 0) close(fd);
  return removed;
}

HostResult RealHost::Rename(std::string_view from, std::string_view to) {
  const std::string source(from);
  const std::string target(to);
  if (rename(source.c_str(), target.c_str()) != 0)
    return NameFailure(HostOperation::Rename, target);
  return Success(0);
}

HostResult RealHost::Exchange(std::string_view first, std::string_view second) {
  const std::string one(first);
  const std::string other(second);
  if (renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE) != 0) {
    return NameFailure(HostOperation::Exchange, other);
  }
  return Success(0);
}

bool RealHost::HeldHere(int fd) const {
  struct stat status;
  if (fstat(fd, &status) != 0) return false;
  const HeldFile file{status.st_dev, status.st_ino};
  return std::find(Held.begin(), Held.end(), file) != Held.end();
}

bool RealHost::SameFile(std::string_view first, std::string_view second) {
  std::string firstPath = ResolveHostPath(first);
  std::string secondPath = ResolveHostPath(second);
  if (firstPath == secondPath) return true;
  FileIdentity firstFile = IdentityOf(firstPath);
  FileIdentity secondFile = IdentityOf(secondPath);
  // A file the system cannot look at may be the other one: taken for it,
  // so that the run refuses rather than write over it.
  if (!firstFile.Known || !secondFile.Known) return true;
  if (firstFile.Exists || secondFile.Exists) return firstFile == secondFile;
  FileIdentity firstParent = IdentityOf(SplitDirectory(firstPath).first);
  return SameFileOnceMade(
      firstPath, secondPath,
      firstParent.Exists && firstParent == IdentityOf(SplitDirectory(secondPath).first));
}

void RealHost::WriteOutput(std::string_view bytes) {
  HaltIfInterrupted();
  if (OnTerminal) {
    HoldOutput(Cp850ForTerminal(bytes, Utf8Terminal));
  } else {
    HoldOutput(bytes);
  }
}

void RealHost::WriteUtf8Output(std::string_view bytes) {
  HaltIfInterrupted();
  if (OnTerminal) {
    HoldOutput(Utf8ShownOnTerminal(bytes, Utf8Terminal));
  } else {
    HoldOutput(bytes);
  }
}

void RealHost::WriteErrors(std::string_view bytes) {
  HaltIfInterrupted();
  if (ErrorsOnTerminal) {
    WriteAll(STDERR_FILENO, Utf8ShownOnTerminal(bytes, Utf8Terminal));
  } else {
    WriteAll(STDERR_FILENO, bytes);
  }
}

void RealHost::HoldOutput(std::string_view bytes) {
  if (bytes.size() > HeldOutput.size() - HeldLength) FlushOutput();
  if (bytes.size() > HeldOutput.size()) {
    WriteAll(STDOUT_FILENO, bytes);
    return;
  }
  std::copy(bytes.begin(), bytes.end(),
            HeldOutput.begin() + static_cast<std::ptrdiff_t>(HeldLength));
  HeldLength += bytes.size();
}

// Forgotten before the write, which an interrupt may end: nothing goes out
// twice.
void RealHost::FlushOutput() {
  WriteAll(STDOUT_FILENO, std::string_view(HeldOutput.data(), std::exchange(HeldLength, 0)));
}

// What was held back shows before the wait; an interrupt that comes once
// it shows is noticed before the wait begins.
std::optional<std::string> RealHost::ReadInputLine() {
  FlushOutput();
  HaltIfInterrupted();
  std::string line;
  char byte;
  while (true) {
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got < 0 && errno == EINTR) {
      HaltIfInterrupted();
      continue;
    }
    if (got <= 0) break;
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line += byte;
  }
  // A last line without its line end still counts.
  if (line.empty()) return std::nullopt;
  return line;
}

// What a save does to a name: an editor that writes the file in place
// closes it at the end; one that writes another file renames it into place;
// the other events (a write still open, a removal, new attributes as touch
// gives) may come on the way to either.
constexpr uint32_t WatchedEvents = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MODIFY | IN_CREATE |
                                   IN_DELETE | IN_MOVED_FROM | IN_ATTRIB | IN_DELETE_SELF |
                                   IN_ONLYDIR;

HostResult RealHost::WatchFile(std::string_view name) {
  const auto [folder, entry] = SplitDirectory(ResolveHostPath(name));
  if (Watcher < 0) {
    Watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (Watcher < 0) return ErrnoFailure(HostOperation::Watch);
  }
  const int watch =
      inotify_add_watch(Watcher, folder.empty() ? "." : folder.c_str(), WatchedEvents);
  if (watch < 0) {
    // What is missing is the folder; the system's limit on watches is a
    // limit on what one may hold open.
    if (errno == ENOENT) return Failure(HostPathNotFound);
    return errno == ENOSPC ? Failure(HostTooManyOpenFiles) : ErrnoFailure(HostOperation::Watch);
  }
  if (WatchedFolder >= 0 && WatchedFolder != watch) inotify_rm_watch(Watcher, WatchedFolder);
  WatchedFolder = watch;
  WatchedName = entry;
  Changes.clear();
  WrittenUnclosed = false;
  return Success(0);
}

std::optional<FileChange> RealHost::NextFileChange(int timeout) {
  if (Watcher < 0) return FileChange::Lost;
  const int64_t deadline = SteadyMicroseconds() + int64_t{timeout} * 1000;
  while (Changes.empty()) {
    int left = timeout;
    if (timeout != NoTimeout) {
      left = static_cast<int>(std::max<int64_t>(0, (deadline - SteadyMicroseconds() + 999) / 1000));
    }
    if (!AwaitWatch(left)) return std::nullopt;
    TakeChanges();
  }
  const FileChange change = Changes.front();
  Changes.pop_front();
  return change;
}

// The interrupt signals are let through only inside ppoll, so that one that
// comes just before the wait ends it as surely as one that comes during it.
bool RealHost::AwaitWatch(int timeout) {
  sigset_t blocked;
  sigset_t previous;
  sigemptyset(&blocked);
  for (int signal : InterruptSignals) sigaddset(&blocked, signal);
  sigprocmask(SIG_BLOCK, &blocked, &previous);
  pollfd watch{Watcher, POLLIN, 0};
  const timespec limit{timeout / 1000, (timeout % 1000) * 1000000L};
  int ready = 0;
  if (!InterruptPending) {
    ready = ppoll(&watch, 1, timeout == NoTimeout ? nullptr : &limit, &previous);
  }
  const int error = errno;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  HaltIfInterrupted();
  if (ready < 0 && error != EINTR) {
    Changes.push_back(FileChange::Lost);
    return true;
  }
  return ready != 0;
}

void RealHost::TakeChanges() {
  alignas(inotify_event) char events[16384];
  const ssize_t got = read(Watcher, events, sizeof events);
  if (got < 0) {
    if (errno != EAGAIN && errno != EINTR) Changes.push_back(FileChange::Lost);
    return;
  }
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events + at);
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    if (event->mask & IN_Q_OVERFLOW) {
      Changes.push_back(FileChange::Touched);
    } else if (event->wd != WatchedFolder) {
      continue;
    } else if (event->mask & (IN_IGNORED | IN_DELETE_SELF)) {
      Changes.push_back(FileChange::Lost);
    } else if (event->len > 0 && SameLetters(event->name, WatchedName)) {
      TakeChange(event->mask);
    }
  }
}

// Only what may change the bytes under the name counts: the other half of
// an exchange (the file before moves away as the new one takes its name,
// as GLOSA puts its outputs in place) does not, nor a descriptor open for
// writing that is closed without a write.
void RealHost::TakeChange(uint32_t mask) {
  if (mask & IN_MOVED_TO) {
    Changes.push_back(FileChange::Renamed);
    WrittenUnclosed = false;
    return;
  }
  if ((mask & IN_MOVED_FROM) && !Changes.empty() && Changes.back() == FileChange::Renamed) {
    return;
  }
  if (mask & (IN_MODIFY | IN_CREATE)) WrittenUnclosed = true;
  if (mask & IN_CLOSE_WRITE) {
    if (std::exchange(WrittenUnclosed, false)) Changes.push_back(FileChange::Written);
    return;
  }
  Changes.push_back(FileChange::Touched);
}

int64_t RealHost::SteadyMicroseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return int64_t{now.tv_sec} * 1000000 + now.tv_nsec / 1000;
}

TimeOfDay RealHost::LocalTime() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

void RealHost::ReleaseTemporaries() {
  for (int hold : Holds) close(hold);
  Holds.clear();
  Held.clear();
}

}  // namespace glosa
