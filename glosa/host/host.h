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
inline constexpr int HostFileNotFound = 2;
inline constexpr int HostPathNotFound = 3;
inline constexpr int HostTooManyOpenFiles = 4;
inline constexpr int HostAccessDenied = 5;
inline constexpr int HostInvalidHandle = 6;
inline constexpr int HostWriteFault = 29;
inline constexpr int HostReadFault = 30;

// The outcome of one call: Error 0 and a Value (handle, byte count or
// position), or the error number.
struct HostResult {
  int Error = 0;
  int32_t Value = 0;
  bool Ok() const { return Error == 0; }
};

// Everything the compiler asks of its operating system. Names are given as
// the user typed them; the host decides how they reach its file system.
class Host {
 public:
  virtual ~Host() = default;

  // The existence test: true when the name's attributes can be read, so an
  // existing directory counts as existing.
  virtual bool GetAttributes(std::string_view name) = 0;
  // Creates the file, or empties an existing one; Value is the handle.
  virtual HostResult Create(std::string_view name) = 0;
  // Opens an existing file for reading; Value is the handle.
  virtual HostResult Open(std::string_view name) = 0;
  // Value is the number of bytes read; 0 at the end of the file.
  virtual HostResult Read(FileHandle handle, void* buffer, uint16_t count) = 0;
  // Value is the number of bytes written; fewer than count means a full disk.
  virtual HostResult Write(FileHandle handle, const void* buffer, uint16_t count) = 0;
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

  // Standard output, in the program's own bytes (code page 850, CR LF).
  // Failures are ignored. A pending interrupt (Ctrl-C) ends the run here.
  virtual void WriteOutput(std::string_view bytes) = 0;
  // One line of standard input without its line end; nothing at the end of
  // input. A pending or arriving interrupt ends the run here.
  virtual std::optional<std::string> ReadInputLine() = 0;
};

}  // namespace glosa

#endif
