/*
 * Simulates files, a console and a clock in memory, so that a program's host calls give repeatable
 * results and can be made to fail at a chosen call. Paths lead to shared nodes in Entries, and
 * opening one gives a handle with its own file pointer; the handle's share keeps the node alive
 * when its name is erased, replaced or swapped. File calls begin with a CallScope, which enters
 * the guard, counts the call and yields any injected error before the arguments are examined.
 * Reads and writes then meet in ReadFrom and WriteTo, while console calls keep a separate count.
 * Faults are set relative to the calls already made, so a test arms them just before the step it
 * is about.
 */
#include "glosa/host/memory_host.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "glosa/host/dos_error.h"
#include "glosa/host/halt.h"
#include "glosa/host/name_lookup.h"

namespace glosa {

namespace {

HostResult Failure(int error) {
  return HostResult{error, 0};
}

HostResult Success(int32_t value) {
  return HostResult{0, value};
}

std::string WithSlashes(std::string_view name) {
  std::string path(name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

int DeviceFault(HostOperation op) {
  return DosErrorOf(op, EIO);
}

std::string_view NameOf(HostOperation op) {
  // The value of op is the index, so the names must stand in the order of the HostOperation
  // enumerators, one for each.
  static constexpr std::string_view Names[] = {"open",
                                               "create",
                                               "read",
                                               "write",
                                               "seek",
                                               "size",
                                               "truncate",
                                               "close",
                                               "delete",
                                               "locate output",
                                               "create temporary",
                                               "remove",
                                               "rename",
                                               "exchange",
                                               "read at",
                                               "write at",
                                               "hold temporary",
                                               "copy permissions",
                                               "watch"};
  return Names[static_cast<int>(op)];
}

// Takes the name as it is, without Resolve, so entries whose names differ only in case can stand
// side by side.
void MemoryHost::AddEntry(std::string_view name, EntryKind kind, std::string_view contents) {
  const std::string path = WithSlashes(name);
  // The search starts at 1 so that the slash of an absolute path is not taken for a directory with
  // an empty name: "/a/b/c" makes "/a" and "/a/b", then the entry itself.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    NodePointer& directory = Entries[path.substr(0, slash)];
    if (!directory) directory = std::make_shared<Node>(Node{EntryKind::Directory, {}, false, 0});
  }
  // A name already in use gets a new node instead of new contents in the old one, so a handle
  // opened earlier goes on with the old bytes.
  Entries[path] = std::make_shared<Node>(Node{kind, std::string(contents), false, 0});
}

void MemoryHost::AddFile(std::string_view name, std::string_view contents) {
  AddEntry(name, EntryKind::File, contents);
}

void MemoryHost::AddDirectory(std::string_view name) {
  AddEntry(name, EntryKind::Directory, {});
}

void MemoryHost::AddDevice(std::string_view name, std::string_view endless) {
  AddEntry(name, EntryKind::Device, endless);
}

void MemoryHost::AddPipe(std::string_view name, std::string_view contents, uint16_t piece) {
  AddEntry(name, EntryKind::Pipe, contents);
  // The key must be formed just as AddEntry formed it; Resolve is not needed for an entry put
  // there a moment ago.
  At(WithSlashes(name))->Piece = piece;
}

void MemoryHost::HoldInOtherRun(std::string_view name) {
  // The name must already lead to an entry.
  At(Resolve(name))->HeldElsewhere = true;
}

bool MemoryHost::HasFile(std::string_view name) const {
  const Node* file = At(Resolve(name));
  return file != nullptr && file->Kind == EntryKind::File;
}

// An empty file and a missing one give the same result; HasFile tells them apart.
std::string MemoryHost::FileContents(std::string_view name) const {
  const Node* file = At(Resolve(name));
  if (file == nullptr || file->Kind != EntryKind::File) return {};
  return file->Data;
}

std::vector<std::string> MemoryHost::FileNames() const {
  std::vector<std::string> names;
  for (const auto& [path, node] : Entries) {
    if (node->Kind == EntryKind::File) names.push_back(path);
  }
  return names;
}

std::string MemoryHost::Resolve(std::string_view name) const {
  // ResolveName does the matching; the two functions only tell it whether a path exists and what a
  // directory holds.
  return ResolveName(
      name, [&](const std::string& path) { return Entries.contains(path); },
      [&](const std::string& directory, auto visit) {
        // The map is sorted, so the paths that start with directory stand together from
        // lower_bound on, and the first that does not start with it ends the listing.
        for (auto entry = Entries.lower_bound(directory);
             entry != Entries.end() && entry->first.starts_with(directory); ++entry) {
          const std::string_view leaf = std::string_view(entry->first).substr(directory.size());
          // Only direct children are visited: for "/a/", the path "/a/b" gives "b", while "/a/b/c"
          // leaves "b/c", which still has a slash and is passed over.
          if (!leaf.empty() && leaf.find('/') == std::string_view::npos) visit(leaf);
        }
      });
}

// The pointer is borrowed from the shared node: it must not be used once the entry is erased and
// no handle holds the file.
MemoryHost::Node* MemoryHost::At(const std::string& path) const {
  const auto entry = Entries.find(path);
  return entry == Entries.end() ? nullptr : entry->second.get();
}

bool MemoryHost::IsDirectory(const std::string& directory) const {
  // The empty directory of a bare name and the root exist without an entry in Entries.
  if (directory.empty() || directory == "/") return true;
  // Entries keeps directories without a final slash, so "/a/" is looked up as "/a".
  const Node* node =
      At(directory.ends_with('/') ? directory.substr(0, directory.size() - 1) : directory);
  return node != nullptr && node->Kind == EntryKind::Directory;
}

int MemoryHost::MissingError(const std::string& path) const {
  // With no entry for "/a", a missing "/a/x" is a path not found; with that directory present, it
  // is a file not found. A parent that is a file counts as no directory.
  return IsDirectory(SplitDirectory(path).first) ? HostFileNotFound : HostPathNotFound;
}

void MemoryHost::QueueInputLine(std::string_view line) {
  Input.emplace_back(line);
}

void MemoryHost::FailCall(HostOperation op, int nth, int error) {
  // The count so far turns nth into an absolute call number: after 3 calls of op, nth 1 means call
  // 4. Counts only grow, so each fault can match one call at most, and several may be queued.
  Faults.push_back(Fault{op, Calls(op) + nth, error});
}

void MemoryHost::ShortWriteAt(int nth) {
  ShortWriteAt(HostOperation::Write, nth);
}

void MemoryHost::ShortWriteAt(HostOperation op, int nth) {
  // One short write is kept for each operation; arming another for the same op replaces it.
  ShortWriteCalls[op] = Calls(op) + nth;
}

void MemoryHost::KillDeviceAt(HostOperation op, int nth) {
  // The new fault starts as not begun, so arming again replaces even a device that is already
  // dead.
  DeadDevice = LastingFault{op, Calls(op) + nth};
}

void MemoryHost::FillDiskAt(HostOperation op, int nth) {
  FullDisk = LastingFault{op, Calls(op) + nth};
}

// Whether a lasting fault has begun is stored with it, so reset ends one under way as well as one
// still to come. Interrupts armed for console or file calls are left in place.
void MemoryHost::Repair() {
  Faults.clear();
  ShortWriteCalls.clear();
  DeadDevice.reset();
  FullDisk.reset();
}

void MemoryHost::InterruptAtConsoleCall(int nth) {
  InterruptCall = ConsoleCalls + nth;
}

void MemoryHost::InterruptAtCall(HostOperation op, int nth) {
  InterruptedFileCall = LastingFault{op, Calls(op) + nth};
}

int MemoryHost::Calls(HostOperation op) const {
  auto place = CallCounts.find(op);
  return place == CallCounts.end() ? 0 : place->second;
}

int MemoryHost::OpenHandles() const {
  return static_cast<int>(Handles.size());
}

// Searches for the node, not for a remembered name, so after a rename it gives the new path, and
// for an open file whose name is gone it gives an empty string.
std::string MemoryHost::FileNameOf(FileHandle handle) const {
  const auto open = Handles.find(handle);
  if (open == Handles.end()) return {};
  for (const auto& [path, node] : Entries) {
    if (node == open->second.File) return path;
  }
  return {};
}

MemoryHost::CallScope::CallScope(MemoryHost& host) : Owner(host) {
  // Only the outermost scope enters the guard; nested ones just deepen the count. The depth moves
  // only while a guard is set, so GuardCalls belongs between host calls, not inside one.
  if (Owner.Guard != nullptr && Owner.GuardDepth++ == 0) Owner.Guard->Enter();
}

MemoryHost::CallScope::CallScope(MemoryHost& host, HostOperation op, std::string_view file)
    : CallScope(host) {
  // The delegated constructor has finished here, so the guard is entered before the counting, and
  // the destructor leaves it even if CountCall ends in an exception.
  Error = Owner.CountCall(op, file);
}

MemoryHost::CallScope::CallScope(MemoryHost& host, HostOperation op, FileHandle handle)
    : CallScope(host) {
  // The name serves the log alone. A handle that is not open is still counted, under an empty
  // name.
  Error = Owner.CountCall(op, Owner.FileNameOf(handle));
}

MemoryHost::CallScope::~CallScope() {
  if (Owner.Guard != nullptr && --Owner.GuardDepth == 0) Owner.Guard->Leave();
}

// The order settles which event wins when several fall on one call: the interrupt first, then a
// dead device, then a single fault. The log and the clock have taken in the call by then, whatever
// its outcome.
int MemoryHost::CountCall(HostOperation op, std::string_view file) {
  if (Recording) Log.push_back({op, std::string(file)});
  Now += ClockStep;
  // The count must be raised before Reached is asked, since that compares the fault's number with
  // Calls(op).
  int callNumber = ++CallCounts[op];
  if (InterruptedFileCall && InterruptedFileCall->Op == op &&
      InterruptedFileCall->CallNumber == callNumber) {
    Halt(InterruptExitCode);
  }
  // The error is made for the operation now called, not for the one at which the device died.
  if (Reached(DeadDevice, op)) return DeviceFault(op);
  for (const Fault& fault : Faults) {
    if (fault.Op == op && fault.CallNumber == callNumber) return fault.Error;
  }
  return 0;
}

bool MemoryHost::Reached(std::optional<LastingFault>& fault, HostOperation op) {
  if (!fault) return false;
  // The fault starts on an exact match and then stays, whatever op is asked about later. After
  // KillDeviceAt(Write, 2) the first write succeeds, the second fails, and so does a Seek that
  // follows.
  if (fault->Op == op && fault->CallNumber == Calls(op)) fault->Begun = true;
  return fault->Begun;
}

size_t MemoryHost::WrittenPart(HostOperation op, uint16_t count) {
  // This must be read before Reached, which sets Begun: it tells the write that fills the disk
  // from those that find it full.
  const bool filling = FullDisk && !FullDisk->Begun;
  // A write of 5 bytes that fills the disk takes 2, and later ones take 0. These are successes
  // with a small count, not errors, so the caller has to compare the count with what it asked for.
  if (Reached(FullDisk, op)) return filling ? count / 2 : 0;
  const auto shortCall = ShortWriteCalls.find(op);
  const bool isShort = shortCall != ShortWriteCalls.end() && shortCall->second == Calls(op);
  return isShort ? count / 2 : count;
}

void MemoryHost::CountConsoleCall() {
  ++ConsoleCalls;
  // With no interrupt armed the optional is empty and equals no count.
  if (InterruptCall == ConsoleCalls) Halt(InterruptExitCode);
}

MemoryHost::OpenFile* MemoryHost::Find(FileHandle handle) {
  const auto place = Handles.find(handle);
  return place == Handles.end() ? nullptr : &place->second;
}

HostResult MemoryHost::OpenHandle(NodePointer file, bool writable) {
  // Numbers are not used again after Close, so a stale handle is found invalid instead of reaching
  // another file.
  const FileHandle handle = NextHandle++;
  // Each opening has its own pointer, starting at 0, but shares the node, so writes through one
  // handle are seen through the others.
  Handles[handle] = OpenFile{std::move(file), 0, writable};
  return Success(handle);
}

std::string MemoryHost::FoundName(std::string_view name) {
  // A scope without an operation is guarded but neither counted nor logged, does not move the
  // clock and cannot be made to fail.
  const CallScope call(*this);
  return Resolve(name);
}

bool MemoryHost::GetAttributes(std::string_view name) {
  const CallScope call(*this);
  return At(Resolve(name)) != nullptr;
}

HostResult MemoryHost::Create(std::string_view name) {
  const CallScope call(*this, HostOperation::Create, name);
  if (call.Error) return Failure(call.Error);
  const std::string path = Resolve(name);
  if (const auto entry = Entries.find(path); entry != Entries.end()) {
    Node& existing = *entry->second;
    if (existing.Kind == EntryKind::Directory) return Failure(HostAccessDenied);
    // The node is emptied in place, so handles already open on the file see it shrink to nothing.
    // Devices and pipes are opened as they are.
    if (existing.Kind == EntryKind::File) existing.Data.clear();
    return OpenHandle(entry->second, true);
  }
  // This check must come before Entries[path], which would add an entry even for a path that is
  // refused.
  if (!IsDirectory(SplitDirectory(path).first)) return Failure(HostPathNotFound);
  NodePointer& file = Entries[path];
  file = std::make_shared<Node>();
  return OpenHandle(file, true);
}

HostResult MemoryHost::Open(std::string_view name) {
  const CallScope call(*this, HostOperation::Open, name);
  if (call.Error) return Failure(call.Error);
  const std::string path = Resolve(name);
  const auto entry = Entries.find(path);
  if (entry == Entries.end()) return Failure(MissingError(path));
  if (entry->second->Kind == EntryKind::Directory) return Failure(HostAccessDenied);
  // The handle is read-only; WriteTo and Truncate refuse it with HostAccessDenied.
  return OpenHandle(entry->second, false);
}

HostResult MemoryHost::OpenRegular(std::string_view name) {
  // This counts as an Open call, so faults armed for Open meet calls of either kind in the order
  // they come.
  const CallScope call(*this, HostOperation::Open, name);
  if (call.Error) return Failure(call.Error);
  const std::string path = Resolve(name);
  const auto entry = Entries.find(path);
  if (entry == Entries.end()) return Failure(MissingError(path));
  if (entry->second->Kind != EntryKind::File) return Failure(HostNotRegularFile);
  return OpenHandle(entry->second, false);
}

HostResult MemoryHost::Read(FileHandle handle, void* buffer, uint16_t count) {
  const CallScope call(*this, HostOperation::Read, handle);
  if (call.Error) return Failure(call.Error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  const HostResult read = ReadFrom(*file, file->Pointer, buffer, count);
  // At the end of the data Value is 0 and the pointer stays. For a pipe the pointer marks how much
  // has been consumed.
  file->Pointer += read.Value;
  return read;
}

HostResult MemoryHost::Write(FileHandle handle, const void* buffer, uint16_t count) {
  const CallScope call(*this, HostOperation::Write, handle);
  if (call.Error) return Failure(call.Error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  const HostResult written = WriteTo(HostOperation::Write, *file, file->Pointer, buffer, count);
  // After a short write the pointer moves past only the bytes taken, so a caller can go on with
  // the rest; a failure has Value 0 and leaves it where it was.
  file->Pointer += written.Value;
  return written;
}

HostResult MemoryHost::ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) {
  const CallScope call(*this, HostOperation::ReadAt, handle);
  if (call.Error) return Failure(call.Error);
  // Linux looks at the position before the handle.
  if (position < 0) return Failure(HostReadFault);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (file->File->Kind == EntryKind::Pipe) return Failure(HostReadFault);
  // The handle's file pointer is neither used nor moved.
  return ReadFrom(*file, position, buffer, count);
}

HostResult MemoryHost::WriteAt(FileHandle handle, int32_t position, const void* buffer,
                               uint16_t count) {
  const CallScope call(*this, HostOperation::WriteAt, handle);
  if (call.Error) return Failure(call.Error);
  if (position < 0) return Failure(HostWriteFault);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  // Passing WriteAt lets WrittenPart compare with the count of this operation, not that of Write.
  return WriteTo(HostOperation::WriteAt, *file, position, buffer, count);
}

HostResult MemoryHost::ReadFrom(OpenFile& file, int64_t position, void* buffer, uint16_t count) {
  const std::string& data = file.File->Data;
  if (file.File->Kind == EntryKind::Device) {
    // Besides meaning end of file, this keeps the remainder below from dividing by 0.
    if (data.empty()) return Success(0);
    auto* bytes = static_cast<char*>(buffer);
    for (uint16_t i = 0; i < count; ++i) {
      // The position wraps round the data: with "abc", 3 bytes from position 4 are "bca".
      bytes[i] = data[(static_cast<size_t>(position) + i) % data.size()];
    }
    return Success(count);
  }
  // With 10 bytes and a Piece of 4, reads of 100 give 4, 4, 2 and then 0.
  if (file.File->Kind == EntryKind::Pipe) count = std::min(count, file.File->Piece);
  size_t start = static_cast<size_t>(position);
  // A position past the end leaves nothing to read; a bare subtraction would wrap to a huge
  // unsigned size.
  size_t available = start < data.size() ? data.size() - start : 0;
  size_t taken = std::min<size_t>(count, available);
  if (taken > 0) std::memcpy(buffer, data.data() + start, taken);
  return Success(static_cast<int32_t>(taken));
}

HostResult MemoryHost::WriteTo(HostOperation op, OpenFile& file, int64_t position,
                               const void* buffer, uint16_t count) {
  if (!file.Writable) return Failure(HostAccessDenied);
  // A full disk takes part of the bytes and reports how many.
  const size_t written = WrittenPart(op, count);
  // A pipe's reader is elsewhere.
  if (file.File->Kind != EntryKind::File) return Success(static_cast<int32_t>(written));
  std::string& data = file.File->Data;
  size_t start = static_cast<size_t>(position);
  // A gap before the position is filled with zeros: 2 bytes written at 5 in a file of 3 make it 7
  // long, with zeros at 3 and 4.
  if (data.size() < start + written) data.resize(start + written, '\0');
  // As many bytes are replaced as are put in, so what follows them keeps its place.
  data.replace(start, written, static_cast<const char*>(buffer), written);
  return Success(static_cast<int32_t>(written));
}

HostResult MemoryHost::Seek(FileHandle handle, int32_t position) {
  const CallScope call(*this, HostOperation::Seek, handle);
  if (call.Error) return Failure(call.Error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  // A position past the end is accepted and leaves the size alone; only a later write there makes
  // the file grow.
  if (position < 0 || file->File->Kind == EntryKind::Pipe) return Failure(HostSeekError);
  file->Pointer = position;
  return Success(position);
}

HostResult MemoryHost::Size(FileHandle handle) {
  const CallScope call(*this, HostOperation::Size, handle);
  if (call.Error) return Failure(call.Error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (file->File->Kind != EntryKind::File) return Success(0);
  return Success(static_cast<int32_t>(file->File->Data.size()));
}

HostResult MemoryHost::Truncate(FileHandle handle, int32_t size) {
  const CallScope call(*this, HostOperation::Truncate, handle);
  if (call.Error) return Failure(call.Error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (!file->Writable || size < 0 || file->File->Kind != EntryKind::File) {
    return Failure(HostAccessDenied);
  }
  // Growing adds zeros. File pointers do not move, even when they end up past the new end.
  file->File->Data.resize(static_cast<size_t>(size), '\0');
  return Success(size);
}

// Linux closes the handle even when the close reports a failure.
HostResult MemoryHost::Close(FileHandle handle) {
  // The scope must come before the erase, because it finds the file's name through the handle.
  const CallScope call(*this, HostOperation::Close, handle);
  // The handle goes before the injected error is reported. Here an invalid handle outranks that
  // error, unlike in the other calls on handles.
  if (Handles.erase(handle) == 0) return Failure(HostInvalidHandle);
  return call.Error != 0 ? Failure(call.Error) : Success(0);
}

HostResult MemoryHost::Delete(std::string_view name) {
  const CallScope call(*this, HostOperation::Delete, name);
  if (call.Error) return Failure(call.Error);
  const std::string path = Resolve(name);
  const auto entry = Entries.find(path);
  if (entry == Entries.end()) return Failure(MissingError(path));
  if (entry->second->Kind != EntryKind::File) return Failure(HostAccessDenied);
  // Only the name goes; open handles still share the node and can read or write it.
  Entries.erase(entry);
  return Success(0);
}

bool MemoryHost::SameFile(std::string_view first, std::string_view second) {
  const CallScope call(*this);
  const std::string firstPath = Resolve(first);
  const std::string secondPath = Resolve(second);
  const Node* firstFile = At(firstPath);
  const Node* secondFile = At(secondPath);
  // Comparing nodes settles it when at least one name exists: a missing one is null and so differs
  // from the other.
  if (firstFile != nullptr || secondFile != nullptr) return firstFile == secondFile;
  const std::string firstDirectory = SplitDirectory(firstPath).first;
  // With neither file there, the answer depends on the paths they would be created at, and on
  // whether both lie in one existing directory.
  return SameFileOnceMade(
      firstPath, secondPath,
      IsDirectory(firstDirectory) && firstDirectory == SplitDirectory(secondPath).first);
}

OutputPlace MemoryHost::LocateOutput(std::string_view name) {
  const CallScope call(*this, HostOperation::LocateOutput, name);
  if (call.Error) return {call.Error, FileKind::Absent, {}};
  const std::string path = Resolve(name);
  const Node* node = At(path);
  if (node == nullptr) return {0, FileKind::Absent, path};
  // The path is the resolved one, fit for CreateTemporary, Remove, Rename and Exchange, which look
  // names up exactly. Directories, devices and pipes are all Other.
  return {0, node->Kind == EntryKind::File ? FileKind::Regular : FileKind::Other, path};
}

HostResult MemoryHost::CreateTemporary(std::string_view path) {
  const CallScope call(*this, HostOperation::CreateTemporary, path);
  if (call.Error) return Failure(call.Error);
  const std::string file(path);
  // An entry of any kind blocks the name, so a temporary never empties or replaces something that
  // exists.
  if (Entries.contains(file)) return Failure(HostFileExists);
  if (!IsDirectory(SplitDirectory(file).first)) return Failure(HostPathNotFound);
  NodePointer& created = Entries[file];
  created = std::make_shared<Node>();
  return OpenHandle(created, true);
}

HostResult MemoryHost::HoldTemporary(FileHandle handle) {
  const CallScope call(*this, HostOperation::HoldTemporary, handle);
  if (call.Error) return Failure(call.Error);
  return Find(handle) == nullptr ? Failure(HostInvalidHandle) : Success(0);
}

HostResult MemoryHost::CopyPermissions(FileHandle handle, std::string_view) {
  const CallScope call(*this, HostOperation::CopyPermissions, handle);
  if (call.Error) return Failure(call.Error);
  return Find(handle) == nullptr ? Failure(HostInvalidHandle) : Success(0);
}

HostResult MemoryHost::Remove(std::string_view path) {
  const CallScope call(*this, HostOperation::Remove, path);
  if (call.Error) return Failure(call.Error);
  const auto entry = Entries.find(std::string(path));
  // A name that is already gone counts as removed, where Delete would report an error.
  if (entry == Entries.end()) return Success(0);
  if (entry->second->HeldElsewhere) return Failure(HostSharingViolation);
  if (entry->second->Kind != EntryKind::File) return Failure(HostAccessDenied);
  Entries.erase(entry);
  return Success(0);
}

HostResult MemoryHost::Rename(std::string_view from, std::string_view to) {
  const CallScope call(*this, HostOperation::Rename, from);
  if (call.Error) return Failure(call.Error);
  const std::string source(from);
  const std::string target(to);
  const auto moved = Entries.find(source);
  if (moved == Entries.end()) return Failure(MissingError(target));
  if (!IsDirectory(SplitDirectory(target).first)) return Failure(HostPathNotFound);
  if (const Node* replaced = At(target); replaced && replaced->Kind == EntryKind::Directory) {
    return Failure(HostAccessDenied);
  }
  if (source == target) return Success(0);
  // The node is taken out before its entry is erased and keeps its identity, so open handles
  // follow it to the new name. A file replaced at the target lives on only while a handle holds
  // it.
  NodePointer file = std::move(moved->second);
  Entries.erase(moved);
  Entries[target] = std::move(file);
  return Success(0);
}

HostResult MemoryHost::Exchange(std::string_view first, std::string_view second) {
  const CallScope call(*this, HostOperation::Exchange, first);
  if (call.Error) return Failure(call.Error);
  const std::string other(second);
  const auto one = Entries.find(std::string(first));
  const auto another = Entries.find(other);
  if (one == Entries.end() || another == Entries.end()) return Failure(MissingError(other));
  // Both names stay and only their nodes change places; a handle opened through first now belongs
  // to the file found under second.
  std::swap(one->second, another->second);
  return Success(0);
}

void MemoryHost::WriteOutput(std::string_view bytes) {
  const CallScope call(*this);
  // Counting comes before appending, so an interrupt at this call strikes before its text reaches
  // Console.
  CountConsoleCall();
  Console.append(bytes);
}

void MemoryHost::WriteUtf8Output(std::string_view bytes) {
  const CallScope call(*this);
  CountConsoleCall();
  // Both kinds of output go to the same string, which keeps their order.
  Console.append(bytes);
}

void MemoryHost::WriteErrors(std::string_view bytes) {
  const CallScope call(*this);
  CountConsoleCall();
  ErrorText.append(bytes);
}

std::optional<std::string> MemoryHost::ReadInputLine() {
  const CallScope call(*this);
  CountConsoleCall();
  // The end of input is nullopt, distinct from a queued empty line, which comes back as an empty
  // string.
  if (Input.empty()) return std::nullopt;
  std::string line = std::move(Input.front());
  Input.pop_front();
  return line;
}

void MemoryHost::PlayFileChange(PlayedChange change) {
  Played.push_back(std::move(change));
}

HostResult MemoryHost::WatchFile(std::string_view name) {
  const CallScope call(*this, HostOperation::Watch, name);
  if (call.Error) return Failure(call.Error);
  const std::string path = Resolve(name);
  if (!IsDirectory(SplitDirectory(path).first)) return Failure(HostPathNotFound);
  // The file itself need not exist yet, only its directory. A later call replaces the watched
  // name, and an empty one means that nothing is watched.
  Watched = path;
  return Success(0);
}

std::optional<FileChange> MemoryHost::NextFileChange(int timeout) {
  const CallScope call(*this);
  CountConsoleCall();
  if (Watched.empty()) return FileChange::Lost;
  const bool forEver = timeout == NoTimeout;
  if (Played.empty() && forEver) Halt(InterruptExitCode);
  // The timeout is in milliseconds and the clock in microseconds; widening first keeps the product
  // from overflowing an int. From 1000000, a timeout of 250 ends at 1250000, and a change due
  // exactly then is still given.
  const int64_t end = Now + int64_t{timeout} * 1000;
  if (Played.empty() || (!forEver && Played.front().At > end)) {
    // No time is really spent: the clock jumps to the end of the wait, and a later change stays
    // queued for another call.
    Now = end;
    return std::nullopt;
  }
  PlayedChange change = std::move(Played.front());
  Played.pop_front();
  // A change whose time has already passed is given at once, without setting the clock back.
  Now = std::max(Now, change.At);
  if (change.Contents) {
    // The file gets a new node, as if it had been replaced on disk, so handles opened before keep
    // the earlier contents.
    AddFile(Resolve(change.Name), *change.Contents);
  } else if (!change.Name.empty()) {
    // A change without a name or contents is only reported and touches no entry.
    Entries.erase(Resolve(change.Name));
  }
  return change.Change;
}

TimeOfDay MemoryHost::LocalTime() {
  // At 3725000000 microseconds this is 36000 + 3725 = 39725 seconds, which gives 11:02:05. The
  // hour wraps at 24, so a long run passes midnight to 0.
  const int64_t seconds = 10 * 3600 + Now / 1000000;
  return {static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

}  // namespace glosa
