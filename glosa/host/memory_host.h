#ifndef GLOSA_HOST_MEMORY_HOST_H
#define GLOSA_HOST_MEMORY_HOST_H

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "glosa/host/host.h"

namespace glosa {

// The call's name, for describing a test case.
std::string_view NameOf(HostOperation op);

// What a call gives on a device that has died: the real host's report of
// an input/output error.
int DeviceFault(HostOperation op);

// A host for tests: files kept in memory, a captured console, and any call
// made to fail on demand. It finds names as the real host does (each
// component spelled exactly, else as its first match but for the case of a
// to z; '\' and '/' one separator), takes the exact names of the calls that
// want them as they are, keeps a file open while it has a handle, whatever
// becomes of its name, and refuses what Linux refuses with the same errors.
class MemoryHost : public Host {
 public:
  // Each puts an entry under exactly that name ('\' read as '/'), making the
  // directories on its way.
  void AddFile(std::string_view name, std::string_view contents);
  void AddDirectory(std::string_view name);
  // A device such as /dev/null: it opens, takes every write and keeps
  // nothing; reads give nothing, or endless over and over, for ever (as
  // /dev/zero gives zeros).
  void AddDevice(std::string_view name, std::string_view endless = {});
  // A FIFO whose writer has written contents and gone: reads give at most
  // piece bytes at a time, as a pipe gives what has come so far; it has no
  // position to seek to, and its size is 0.
  void AddPipe(std::string_view name, std::string_view contents, uint16_t piece);
  // Another run that is still going holds the file: Remove refuses it.
  void HoldInOtherRun(std::string_view name);
  // The calls below find names as Open does.
  bool HasFile(std::string_view name) const;
  // The stored contents; empty when there is no such file.
  std::string FileContents(std::string_view name) const;
  // The paths of every file (not directories, not devices), sorted.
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
  // Faults that persist, from the nth call of op on: the device dies, and
  // every file call fails with DeviceFault; or the disk fills, and that
  // write (Write or WriteAt) takes part of its bytes and every later one
  // none.
  void KillDeviceAt(HostOperation op, int nth);
  void FillDiskAt(HostOperation op, int nth);
  // Every fault ends: the device works again and the disk has room.
  void Repair();
  // Ctrl-C is noticed at the nth console call (a write to standard output or
  // error, ReadInputLine or NextFileChange).
  void InterruptAtConsoleCall(int nth);
  // Ctrl-C is noticed at the nth call of op, one of the calls that read or
  // write a file's bytes (Read, Write, ReadAt, WriteAt).
  void InterruptAtCall(HostOperation op, int nth);

  // A change of the watched file at a time of the clock, played in the
  // order given: NextFileChange gives it then, once Contents has been put
  // in the file Name finds (when one is given; no contents: the file is
  // gone). Once all are played, a wait for ever ends as Ctrl-C ends it.
  struct PlayedChange {
    int64_t At = 0;
    FileChange Change = FileChange::Written;
    std::string Name;
    std::optional<std::string> Contents;
  };
  void PlayFileChange(PlayedChange change);
  // The clock moves by the waits that NextFileChange ends, and by this much
  // at every file call, so that a run takes a time of its own. The local
  // time is 10:00:00 when the clock reads 0.
  void AdvanceClockOnEachCall(int64_t microseconds) { ClockStep = microseconds; }
  int64_t Clock() const { return Now; }
  const std::string& WatchedName() const { return Watched; }
  int Releases() const { return ReleaseCount; }
  // Calls of op so far, failed ones included.
  int Calls(HostOperation op) const;
  // Every file call from RecordCalls on, in order, with the name of its file
  // (its path, for a call on a handle).
  struct Call {
    HostOperation Op;
    std::string File;
  };
  void RecordCalls() { Recording = true; }
  const std::vector<Call>& CallLog() const { return Log; }
  int OpenHandles() const;

  // Entered at the start of every call of the host and left at its end,
  // for a test that tells the host's own work from the program's.
  class CallGuard {
   public:
    virtual void Enter() = 0;
    virtual void Leave() = 0;

   protected:
    ~CallGuard() = default;
  };
  void GuardCalls(CallGuard& guard) { Guard = &guard; }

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
  // There are no permissions here: only the call is made.
  HostResult CopyPermissions(FileHandle handle, std::string_view model) override;
  HostResult Remove(std::string_view path) override;
  HostResult Rename(std::string_view from, std::string_view to) override;
  HostResult Exchange(std::string_view first, std::string_view second) override;
  void WriteOutput(std::string_view bytes) override;
  void WriteUtf8Output(std::string_view bytes) override;
  void WriteErrors(std::string_view bytes) override;
  // Output goes to Output at once: there is nothing to write out.
  void FlushOutput() override {}
  std::optional<std::string> ReadInputLine() override;
  HostResult WatchFile(std::string_view name) override;
  std::optional<FileChange> NextFileChange(int timeout) override;
  // Changes are played, never waited for.
  int WatchDescriptor() override { return -1; }
  int64_t SteadyMicroseconds() override { return Now; }
  TimeOfDay LocalTime() override;
  void ReleaseTemporaries() override { ++ReleaseCount; }

 private:
  enum class EntryKind { File, Directory, Device, Pipe };
  // What a name leads to, which lives on while a handle holds it.
  struct Node {
    EntryKind Kind = EntryKind::File;
    // A file's bytes, a pipe's, or what a device gives over and over.
    std::string Data;
    bool HeldElsewhere = false;
    uint16_t Piece = 0;
  };
  using NodePointer = std::shared_ptr<Node>;
  struct OpenFile {
    NodePointer File;
    // As on Linux, the pointer may move past what 32 bits count.
    int64_t Pointer = 0;
    bool Writable = false;
  };
  struct Fault {
    HostOperation Op;
    int CallNumber;
    int Error;
  };
  // A fault that begins at a call and lasts.
  struct LastingFault {
    HostOperation Op;
    int CallNumber;
    bool Begun = false;
  };
  // One call of the host, inside the guard; a file call is counted, and
  // Error is what it must fail with, or 0.
  class CallScope {
   public:
    explicit CallScope(MemoryHost& host);
    CallScope(MemoryHost& host, HostOperation op, std::string_view file);
    CallScope(MemoryHost& host, HostOperation op, FileHandle handle);
    ~CallScope();
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

    int Error = 0;

   private:
    MemoryHost& Owner;
  };
  // True from the call at which the fault begins.
  bool Reached(std::optional<LastingFault>& fault, HostOperation op);

  void AddEntry(std::string_view name, EntryKind kind, std::string_view contents);
  // The path the name reaches, as the real host resolves it.
  std::string Resolve(std::string_view name) const;
  Node* At(const std::string& path) const;
  bool IsDirectory(const std::string& directory) const;
  // What Linux says of a name that leads to nothing: no such file, or no
  // such directory on the way.
  int MissingError(const std::string& path) const;
  // The error to fail this call with, or 0; counts the call.
  int CountCall(HostOperation op, std::string_view file);
  // Of the bytes a write asks for, those that the disk takes.
  size_t WrittenPart(HostOperation op, uint16_t count);
  std::string FileNameOf(FileHandle handle) const;
  void CountConsoleCall();
  OpenFile* Find(FileHandle handle);
  HostResult OpenHandle(NodePointer file, bool writable);
  // Copies from the file at position, and writes to it, as Read and Write
  // do at the file pointer; Value is the count.
  HostResult ReadFrom(OpenFile& file, int64_t position, void* buffer, uint16_t count);
  HostResult WriteTo(HostOperation op, OpenFile& file, int64_t position, const void* buffer,
                     uint16_t count);

  std::map<std::string, NodePointer> Entries;
  std::map<FileHandle, OpenFile> Handles;
  FileHandle NextHandle = 5;
  std::map<HostOperation, int> CallCounts;
  bool Recording = false;
  std::vector<Call> Log;
  std::vector<Fault> Faults;
  std::map<HostOperation, int> ShortWriteCalls;
  std::optional<LastingFault> DeadDevice;
  std::optional<LastingFault> FullDisk;
  CallGuard* Guard = nullptr;
  int GuardDepth = 0;
  std::optional<int> InterruptCall;
  std::optional<LastingFault> InterruptedFileCall;
  int ConsoleCalls = 0;
  std::string Console;
  std::string ErrorText;
  std::deque<std::string> Input;
  std::string Watched;
  std::deque<PlayedChange> Played;
  int64_t Now = 0;
  int64_t ClockStep = 0;
  int ReleaseCount = 0;
};

}  // namespace glosa

#endif
