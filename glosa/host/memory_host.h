#ifndef GLOSA_HOST_MEMORY_HOST_H
#define GLOSA_HOST_MEMORY_HOST_H

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// The call's name, for describing a test case.
std::string_view NameOf(HostOperation op);

// A host for tests: files kept in memory, a captured console, and any call
// made to fail on demand. Names match as on the real host: '\' and '/' are
// one separator and letters a to z match without regard to case.
class MemoryHost : public Host {
 public:
  void AddFile(std::string_view name, std::string_view contents);
  void AddDirectory(std::string_view name);
  // A device such as /dev/null: it opens, takes every write and keeps nothing.
  void AddDevice(std::string_view name);
  // Another run that is still going holds the file: Remove refuses it.
  void HoldInOtherRun(std::string_view name);
  bool HasFile(std::string_view name) const;
  // The stored contents; empty when there is no such file.
  std::string FileContents(std::string_view name) const;
  // The stored spellings of every file (not directories), sorted.
  std::vector<std::string> FileNames() const;

  // Lines for ReadInputLine; when none is queued, input is at its end.
  void QueueInputLine(std::string_view line);
  const std::string& Output() const { return Console; }
  // What went to standard error.
  const std::string& Errors() const { return ErrorText; }

  // The nth call (counting from 1, from now on) of op fails with error.
  void FailCall(HostOperation op, int nth, int error);
  // The nth Write call (from now on) writes only part of its bytes.
  void ShortWriteAt(int nth);
  // The same for the nth call of op, Write or WriteAt.
  void ShortWriteAt(HostOperation op, int nth);
  // Ctrl-C is noticed at the nth console call (a write to standard output or
  // error, or ReadInputLine).
  void InterruptAtConsoleCall(int nth);
  // Calls of op so far, failed ones included.
  int Calls(HostOperation op) const;
  // Every file call from RecordCalls on, in order, with the name of its file
  // (as stored, for a call on a handle).
  struct Call {
    HostOperation Op;
    std::string File;
  };
  void RecordCalls() { Recording = true; }
  const std::vector<Call>& CallLog() const { return Log; }
  int OpenHandles() const;

  std::string FoundName(std::string_view name) override;
  bool GetAttributes(std::string_view name) override;
  HostResult Create(std::string_view name) override;
  HostResult Open(std::string_view name) override;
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
  HostResult CreateTemporary(std::string_view path, std::string_view model) override;
  HostResult Remove(std::string_view path) override;
  HostResult Rename(std::string_view from, std::string_view to) override;
  HostResult Exchange(std::string_view first, std::string_view second) override;
  void WriteOutput(std::string_view bytes) override;
  void WriteUtf8Output(std::string_view bytes) override;
  void WriteErrors(std::string_view bytes) override;
  // Output goes to Output at once: there is nothing to write out.
  void FlushOutput() override {}
  std::optional<std::string> ReadInputLine() override;

 private:
  enum class EntryKind { File, Directory, Device };
  struct Entry {
    std::string Spelling;
    std::string Data;
    EntryKind Kind = EntryKind::File;
    bool HeldElsewhere = false;
  };
  struct OpenFile {
    std::string Key;
    int32_t Pointer = 0;
    bool Writable = false;
  };
  struct Fault {
    HostOperation Op;
    int CallNumber;
    int Error;
  };

  static std::string KeyOf(std::string_view name);
  // The error to fail this call with, or 0; counts the call.
  int CountCall(HostOperation op, std::string_view file);
  std::string FileNameOf(FileHandle handle) const;
  void CountConsoleCall();
  OpenFile* Find(FileHandle handle);
  // Copies from the file at position, and writes to it, as Read and Write
  // do at the file pointer; Value is the count.
  HostResult ReadFrom(OpenFile& file, int32_t position, void* buffer, uint16_t count);
  HostResult WriteTo(HostOperation op, OpenFile& file, int32_t position, const void* buffer,
                     uint16_t count);
  // Open handles follow their file to its new name.
  void MoveHandles(const std::string& fromKey, const std::string& toKey);

  std::map<std::string, Entry> Files;
  std::map<FileHandle, OpenFile> Handles;
  FileHandle NextHandle = 5;
  std::map<HostOperation, int> CallCounts;
  bool Recording = false;
  std::vector<Call> Log;
  std::vector<Fault> Faults;
  std::map<HostOperation, int> ShortWriteCalls;
  std::optional<int> InterruptCall;
  int ConsoleCalls = 0;
  std::string Console;
  std::string ErrorText;
  std::deque<std::string> Input;
};

}  // namespace glosa

#endif
