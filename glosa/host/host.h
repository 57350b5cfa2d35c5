#ifndef GLOSA_HOST_HOST_H
#define GLOSA_HOST_HOST_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glosa {

using FileHandle = int;

// Error numbers in the form the rest of the program expects from its
// operating system: the numbers DOS gives for the same failures.
inline constexpr int HostInvalidFunction = 1;  // the file system cannot do it
inline constexpr int HostFileNotFound = 2;
inline constexpr int HostPathNotFound = 3;
inline constexpr int HostTooManyOpenFiles = 4;
inline constexpr int HostAccessDenied = 5;
inline constexpr int HostInvalidHandle = 6;
inline constexpr int HostInsufficientMemory = 8;
inline constexpr int HostNotSameDevice = 17;
inline constexpr int HostSeekError = 25;
inline constexpr int HostWriteFault = 29;
inline constexpr int HostReadFault = 30;
inline constexpr int HostSharingViolation = 32;  // another run holds the file
inline constexpr int HostFileExists = 80;
// No DOS call gives these: what OpenRegular refuses, and a file past any
// 32-bit position (which a read or write also meets).
inline constexpr int HostNotRegularFile = 1000;  // a FIFO, a device, a directory
inline constexpr int HostFileTooLarge = 1001;

// The largest file either program reads or writes: the help file's offsets
// are signed 32-bit, and a source is held to the same.
inline constexpr int32_t MaxFileSize = INT32_MAX;

// The calls on files, each of which can fail.
enum class HostOperation {
  Open,
  Create,
  Read,
  Write,
  Seek,
  Size,
  Truncate,
  Close,
  Delete,
  LocateOutput,
  CreateTemporary,
  Remove,
  Rename,
  Exchange,
  ReadAt,
  WriteAt,
  HoldTemporary,
  CopyPermissions,
  Watch,
};

// The outcome of one call: Error 0 and a Value (handle, byte count or
// position), or the error number.
struct HostResult {
  int Error = 0;
  int32_t Value = 0;
  bool Ok() const { return Error == 0; }
};

// What stands under a name: nothing, a regular file, or anything else (a
// directory, a device such as /dev/null, a FIFO).
enum class FileKind { Absent, Regular, Other };

// Where an output's name leads, for writing the output beside its target.
struct OutputPlace {
  int Error = 0;
  FileKind Kind = FileKind::Absent;
  // The exact name of the target, to be given to the calls that take one.
  std::string Path;
};

// What became of a watched file: written and closed; renamed into place,
// whole at once; touched otherwise (written to while still open, made,
// removed or moved away, or changes lost among too many); or no longer
// watched (its folder gone, or the watch failed).
enum class FileChange { Written, Renamed, Touched, Lost };

// The local time, to the second.
struct TimeOfDay {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Everything the compiler asks of its operating system. Names are given as
// the user typed them; the host decides how they reach its file system.
class Host {
 public:
  virtual ~Host() = default;

  // The name under which the host finds the file called name, as it stands
  // on the disk (its letter case, '/' between directories); the name as it
  // is where nothing stands.
  virtual std::string FoundName(std::string_view name) = 0;
  // The existence test: true when the name's attributes can be read, so an
  // existing directory counts as existing.
  virtual bool GetAttributes(std::string_view name) = 0;
  // Creates the file, or empties an existing one; Value is the handle.
  virtual HostResult Create(std::string_view name) = 0;
  // Opens an existing file for reading; Value is the handle. A FIFO waits
  // for its writer; an interrupt that comes meanwhile ends the run here.
  virtual HostResult Open(std::string_view name) = 0;
  // Opens an existing file for reading as Open does (a call of Open), but
  // only a regular file that 32-bit positions reach whole: anything else is
  // refused at once, never waited on (a FIFO without a writer), with
  // HostNotRegularFile or HostFileTooLarge.
  virtual HostResult OpenRegular(std::string_view name) = 0;
  // The four calls that read and write a file's bytes are where a long
  // compile notices an interrupt (Ctrl-C): a pending or arriving one ends
  // the run there, once a buffer at least.
  //
  // Value is the number of bytes read, at least one while the file has any
  // (a pipe may give fewer than count); 0 at the end of the file.
  virtual HostResult Read(FileHandle handle, void* buffer, uint16_t count) = 0;
  // Value is the number of bytes written; fewer than count means a full disk.
  virtual HostResult Write(FileHandle handle, const void* buffer, uint16_t count) = 0;
  // Read and Write at a position, without moving the file pointer.
  virtual HostResult ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) = 0;
  virtual HostResult WriteAt(FileHandle handle, int32_t position, const void* buffer,
                             uint16_t count) = 0;
  // Moves the file pointer to an absolute position; Value is that position.
  virtual HostResult Seek(FileHandle handle, int32_t position) = 0;
  // Value is the file's size in bytes; the file pointer does not move.
  virtual HostResult Size(FileHandle handle) = 0;
  // Cuts the file at the given size.
  virtual HostResult Truncate(FileHandle handle, int32_t size) = 0;
  virtual HostResult Close(FileHandle handle) = 0;
  virtual HostResult Delete(std::string_view name) = 0;
  // True when both names lead to one file, existing or yet to be created.
  virtual bool SameFile(std::string_view first, std::string_view second) = 0;

  // Finds the name as Open does, then follows symbolic links to the file
  // they name, which need not exist. The calls below take exact names: the
  // Path found here, or a name made from it.
  virtual OutputPlace LocateOutput(std::string_view name) = 0;
  // Creates a file that must not exist yet, for reading and writing; Value
  // is the handle. When this or one of the two calls that follow fails, the
  // caller closes the handle and removes the file: a killed run may leave
  // one, a failed run never does.
  virtual HostResult CreateTemporary(std::string_view path) = 0;
  // Marks the file just created as this run's: until this host ends, Remove
  // in another run refuses it. HostSharingViolation when another run took it
  // meanwhile for a temporary that a killed run left.
  virtual HostResult HoldTemporary(FileHandle handle) = 0;
  // Gives the file the permissions of the file at model, when there is one.
  virtual HostResult CopyPermissions(FileHandle handle, std::string_view model) = 0;
  // Removes the file at path, if any; HostSharingViolation when another run
  // that is still going holds it.
  virtual HostResult Remove(std::string_view path) = 0;
  // Gives the file at from the name to, replacing what was there, in one step.
  virtual HostResult Rename(std::string_view from, std::string_view to) = 0;
  // Swaps the files at two names in one step; HostInvalidFunction where the
  // file system cannot.
  virtual HostResult Exchange(std::string_view first, std::string_view second) = 0;

  // Standard output, in the program's own bytes (code page 850, CR LF).
  // Failures are ignored. A pending interrupt (Ctrl-C) ends the run here.
  // The bytes may wait to go out with others, until FlushOutput or the next
  // ReadInputLine.
  virtual void WriteOutput(std::string_view bytes) = 0;
  // Standard output, in UTF-8 already, for programs that read it: never
  // converted, and held back with WriteOutput's bytes, in order.
  virtual void WriteUtf8Output(std::string_view bytes) = 0;
  // Standard error, as it stands, at once. Failures are ignored; a pending
  // interrupt ends the run here.
  virtual void WriteErrors(std::string_view bytes) = 0;
  // Writes out what WriteOutput holds back; an interrupt that comes while a
  // write waits ends the run here.
  virtual void FlushOutput() = 0;
  // One line of standard input without its line end; nothing at the end of
  // input. A pending or arriving interrupt ends the run here.
  virtual std::optional<std::string> ReadInputLine() = 0;

  // Watches the file that the name leads to, found as Open finds it: the
  // entries of its folder with its name, letter case aside, so that a file
  // written under another name and renamed into place is seen too. One
  // file at a time: a second call watches the new one alone.
  virtual HostResult WatchFile(std::string_view name) = 0;
  // The next change of the watched file, waiting at most timeout
  // milliseconds (NoTimeout: for ever); nothing when none came. A pending
  // or arriving interrupt ends the run here.
  virtual std::optional<FileChange> NextFileChange(int timeout) = 0;
  static constexpr int NoTimeout = -1;
  // A descriptor that has something to read when a change may have come,
  // for a program that waits for other things too; -1 when there is none.
  virtual int WatchDescriptor() = 0;
  // A clock that only goes forward, in microseconds from any start.
  virtual int64_t SteadyMicroseconds() = 0;
  virtual TimeOfDay LocalTime() = 0;
  // The run is over: the temporaries it held are let go, so that a host
  // that serves many runs in turn holds nothing for long.
  virtual void ReleaseTemporaries() = 0;
};

}  // namespace glosa

#endif
