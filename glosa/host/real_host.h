#ifndef GLOSA_HOST_REAL_HOST_H
#define GLOSA_HOST_REAL_HOST_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// The host on Linux. Existing files are found as DOS finds them: each path
// component exactly if it exists, else without regard to the case of the
// letters a to z; '\' and '/' both separate directories. The console is
// standard output, in the program's bytes; on a terminal whose locale
// (LC_ALL, LC_CTYPE or LANG) names UTF-8, in UTF-8, on any other in ASCII,
// control bytes as symbols (see Cp850ForTerminal). Temporaries are
// locked with flock, which tells the run that made one from a run that was
// killed. Console output is held back in a buffer of its own, so that a run's
// reports go out in one write.
class RealHost : public Host {
 public:
  RealHost();
  ~RealHost() override;
  RealHost(const RealHost&) = delete;
  RealHost& operator=(const RealHost&) = delete;

  // Ctrl-C, SIGTERM and SIGHUP end the run (exit code 255) at the next
  // console call or read or write of a file, or at once during the wait
  // for input or for a FIFO; a closed pipe never kills the program.
  static void InstallSignalHandlers();

  std::string FoundName(std::string_view name) override;
  bool GetAttributes(std::string_view name) override;
  HostResult Create(std::string_view name) override;
  HostResult Open(std::string_view name) override;
  HostResult OpenRegular(std::string_view name) override;
  HostResult Read(FileHandle handle, void* buffer, uint16_t count) override;
  HostResult Write(FileHandle handle, const void* buffer, uint16_t count) override;
  HostResult ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) override;
  HostResult WriteAt(FileHandle handle, int32_t position, const void* buffer,
                     uint16_t count) override;
  HostResult Seek(FileHandle handle, int32_t position) override;
  HostResult Size(FileHandle handle) override;
  HostResult Truncate(FileHandle handle, int32_t size) override;
  HostResult Close(FileHandle handle) override;
  HostResult Delete(std::string_view name) override;
  bool SameFile(std::string_view first, std::string_view second) override;
  OutputPlace LocateOutput(std::string_view name) override;
  HostResult CreateTemporary(std::string_view path) override;
  HostResult HoldTemporary(FileHandle handle) override;
  HostResult CopyPermissions(FileHandle handle, std::string_view model) override;
  HostResult Remove(std::string_view path) override;
  HostResult Rename(std::string_view from, std::string_view to) override;
  HostResult Exchange(std::string_view first, std::string_view second) override;
  void WriteOutput(std::string_view bytes) override;
  void WriteUtf8Output(std::string_view bytes) override;
  void WriteErrors(std::string_view bytes) override;
  void FlushOutput() override;
  std::optional<std::string> ReadInputLine() override;
  HostResult WatchFile(std::string_view name) override;
  std::optional<FileChange> NextFileChange(int timeout) override;
  int WatchDescriptor() override { return Watcher; }
  int64_t SteadyMicroseconds() override;
  TimeOfDay LocalTime() override;
  void ReleaseTemporaries() override;

 private:
  struct HeldFile {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    bool operator==(const HeldFile&) const = default;
  };

  // True when fd is a temporary this host created.
  bool HeldHere(int fd) const;

  // Keeps the bytes, or writes them at once when they fill the buffer.
  void HoldOutput(std::string_view bytes);
  // Waits at most timeout milliseconds (or for ever) for the watch to have
  // something to read, noticing an interrupt however close it comes; false
  // when the time is up.
  bool AwaitWatch(int timeout);
  // Takes the changes of the watched file from what the watch has read.
  void TakeChanges();
  void TakeChange(uint32_t mask);

  // Standard output, standard error is a terminal; the locale's
  // character set is UTF-8.
  bool OnTerminal;
  bool ErrorsOnTerminal;
  bool Utf8Terminal;
  // Console output not written yet: room for the reports of a large run.
  std::array<char, 32768> HeldOutput;
  std::size_t HeldLength = 0;
  // A descriptor of each temporary created, whose lock marks it as in use.
  std::vector<int> Holds;
  std::vector<HeldFile> Held;
  // inotify, on the folder of the watched file.
  int Watcher = -1;
  int WatchedFolder = -1;
  std::string WatchedName;
  std::deque<FileChange> Changes;
  // Bytes written under the name that no close has followed yet.
  bool WrittenUnclosed = false;
};

// The path a name reaches on the file system: separators made '/', and each
// component spelled as an existing entry that matches it, if any.
std::string ResolveHostPath(std::string_view name);

}  // namespace glosa

#endif
