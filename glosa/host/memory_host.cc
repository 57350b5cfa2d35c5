#include "glosa/host/memory_host.h"

#include <algorithm>
#include <cstring>

#include "glosa/host/halt.h"
#include "text/upper_case.h"

namespace glosa {

namespace {

HostResult Failure(int error) {
  return HostResult{error, 0};
}

HostResult Success(int32_t value) {
  return HostResult{0, value};
}

}  // namespace

std::string_view NameOf(HostOperation op) {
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
                                               "write at"};
  return Names[static_cast<int>(op)];
}

std::string MemoryHost::KeyOf(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c == '\\') {
      c = '/';
    } else {
      c = UpperCaseLetter(c);
    }
  }
  return key;
}

void MemoryHost::AddFile(std::string_view name, std::string_view contents) {
  auto [place, added] =
      Files.try_emplace(KeyOf(name), Entry{std::string(name), {}, EntryKind::File});
  place->second.Data = std::string(contents);
  place->second.Kind = EntryKind::File;
}

void MemoryHost::AddDirectory(std::string_view name) {
  Files[KeyOf(name)] = Entry{std::string(name), {}, EntryKind::Directory};
}

void MemoryHost::AddDevice(std::string_view name) {
  Files[KeyOf(name)] = Entry{std::string(name), {}, EntryKind::Device};
}

void MemoryHost::HoldInOtherRun(std::string_view name) {
  Files.at(KeyOf(name)).HeldElsewhere = true;
}

bool MemoryHost::HasFile(std::string_view name) const {
  auto place = Files.find(KeyOf(name));
  return place != Files.end() && place->second.Kind == EntryKind::File;
}

std::string MemoryHost::FileContents(std::string_view name) const {
  auto place = Files.find(KeyOf(name));
  if (place == Files.end() || place->second.Kind != EntryKind::File) return {};
  return place->second.Data;
}

std::vector<std::string> MemoryHost::FileNames() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : Files) {
    if (entry.Kind == EntryKind::File) names.push_back(entry.Spelling);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void MemoryHost::QueueInputLine(std::string_view line) {
  Input.emplace_back(line);
}

void MemoryHost::FailCall(HostOperation op, int nth, int error) {
  Faults.push_back(Fault{op, Calls(op) + nth, error});
}

void MemoryHost::ShortWriteAt(int nth) {
  ShortWriteAt(HostOperation::Write, nth);
}

void MemoryHost::ShortWriteAt(HostOperation op, int nth) {
  ShortWriteCalls[op] = Calls(op) + nth;
}

void MemoryHost::InterruptAtConsoleCall(int nth) {
  InterruptCall = ConsoleCalls + nth;
}

int MemoryHost::Calls(HostOperation op) const {
  auto place = CallCounts.find(op);
  return place == CallCounts.end() ? 0 : place->second;
}

int MemoryHost::OpenHandles() const {
  return static_cast<int>(Handles.size());
}

std::string MemoryHost::FileNameOf(FileHandle handle) const {
  auto open = Handles.find(handle);
  if (open == Handles.end()) return {};
  auto file = Files.find(open->second.Key);
  return file == Files.end() ? std::string() : file->second.Spelling;
}

int MemoryHost::CountCall(HostOperation op, std::string_view file) {
  if (Recording) Log.push_back({op, std::string(file)});
  int callNumber = ++CallCounts[op];
  for (const Fault& fault : Faults) {
    if (fault.Op == op && fault.CallNumber == callNumber) return fault.Error;
  }
  return 0;
}

void MemoryHost::CountConsoleCall() {
  ++ConsoleCalls;
  if (InterruptCall == ConsoleCalls) Halt(InterruptExitCode);
}

MemoryHost::OpenFile* MemoryHost::Find(FileHandle handle) {
  auto place = Handles.find(handle);
  if (place == Handles.end() || !Files.contains(place->second.Key)) return nullptr;
  return &place->second;
}

std::string MemoryHost::FoundName(std::string_view name) {
  const auto place = Files.find(KeyOf(name));
  return place == Files.end() ? std::string(name) : place->second.Spelling;
}

bool MemoryHost::GetAttributes(std::string_view name) {
  return Files.contains(KeyOf(name));
}

HostResult MemoryHost::Create(std::string_view name) {
  if (int error = CountCall(HostOperation::Create, name)) return Failure(error);
  std::string key = KeyOf(name);
  auto [place, added] = Files.try_emplace(key, Entry{std::string(name), {}, EntryKind::File});
  if (place->second.Kind == EntryKind::Directory) return Failure(HostAccessDenied);
  place->second.Data.clear();
  FileHandle handle = NextHandle++;
  Handles[handle] = OpenFile{key, 0, true};
  return Success(handle);
}

HostResult MemoryHost::Open(std::string_view name) {
  if (int error = CountCall(HostOperation::Open, name)) return Failure(error);
  std::string key = KeyOf(name);
  auto place = Files.find(key);
  if (place == Files.end()) return Failure(HostFileNotFound);
  if (place->second.Kind == EntryKind::Directory) return Failure(HostAccessDenied);
  FileHandle handle = NextHandle++;
  Handles[handle] = OpenFile{key, 0, false};
  return Success(handle);
}

HostResult MemoryHost::Read(FileHandle handle, void* buffer, uint16_t count) {
  if (int error = CountCall(HostOperation::Read, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  const HostResult read = ReadFrom(*file, file->Pointer, buffer, count);
  file->Pointer += read.Value;
  return read;
}

HostResult MemoryHost::Write(FileHandle handle, const void* buffer, uint16_t count) {
  if (int error = CountCall(HostOperation::Write, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  const HostResult written = WriteTo(HostOperation::Write, *file, file->Pointer, buffer, count);
  file->Pointer += written.Value;
  return written;
}

HostResult MemoryHost::ReadAt(FileHandle handle, int32_t position, void* buffer, uint16_t count) {
  if (int error = CountCall(HostOperation::ReadAt, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (position < 0) return Failure(HostAccessDenied);
  return ReadFrom(*file, position, buffer, count);
}

HostResult MemoryHost::WriteAt(FileHandle handle, int32_t position, const void* buffer,
                               uint16_t count) {
  if (int error = CountCall(HostOperation::WriteAt, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (position < 0) return Failure(HostAccessDenied);
  return WriteTo(HostOperation::WriteAt, *file, position, buffer, count);
}

HostResult MemoryHost::ReadFrom(OpenFile& file, int32_t position, void* buffer, uint16_t count) {
  const std::string& data = Files.at(file.Key).Data;
  size_t start = static_cast<size_t>(position);
  size_t available = start < data.size() ? data.size() - start : 0;
  size_t taken = std::min<size_t>(count, available);
  if (taken > 0) std::memcpy(buffer, data.data() + start, taken);
  return Success(static_cast<int32_t>(taken));
}

HostResult MemoryHost::WriteTo(HostOperation op, OpenFile& file, int32_t position,
                               const void* buffer, uint16_t count) {
  if (!file.Writable) return Failure(HostAccessDenied);
  // A full disk takes part of the bytes and reports how many.
  const auto shortCall = ShortWriteCalls.find(op);
  const bool isShort = shortCall != ShortWriteCalls.end() && shortCall->second == Calls(op);
  size_t written = isShort ? count / 2 : count;
  Entry& entry = Files.at(file.Key);
  if (entry.Kind == EntryKind::Device) return Success(static_cast<int32_t>(written));
  std::string& data = entry.Data;
  size_t start = static_cast<size_t>(position);
  if (data.size() < start + written) data.resize(start + written, '\0');
  data.replace(start, written, static_cast<const char*>(buffer), written);
  return Success(static_cast<int32_t>(written));
}

HostResult MemoryHost::Seek(FileHandle handle, int32_t position) {
  if (int error = CountCall(HostOperation::Seek, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (position < 0) return Failure(HostAccessDenied);
  file->Pointer = position;
  return Success(position);
}

HostResult MemoryHost::Size(FileHandle handle) {
  if (int error = CountCall(HostOperation::Size, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  return Success(static_cast<int32_t>(Files.at(file->Key).Data.size()));
}

HostResult MemoryHost::Truncate(FileHandle handle, int32_t size) {
  if (int error = CountCall(HostOperation::Truncate, FileNameOf(handle))) return Failure(error);
  OpenFile* file = Find(handle);
  if (file == nullptr) return Failure(HostInvalidHandle);
  if (!file->Writable || size < 0) return Failure(HostAccessDenied);
  Files.at(file->Key).Data.resize(static_cast<size_t>(size), '\0');
  return Success(size);
}

HostResult MemoryHost::Close(FileHandle handle) {
  if (int error = CountCall(HostOperation::Close, FileNameOf(handle))) return Failure(error);
  if (Handles.erase(handle) == 0) return Failure(HostInvalidHandle);
  return Success(0);
}

HostResult MemoryHost::Delete(std::string_view name) {
  if (int error = CountCall(HostOperation::Delete, name)) return Failure(error);
  auto place = Files.find(KeyOf(name));
  if (place == Files.end()) return Failure(HostFileNotFound);
  if (place->second.Kind == EntryKind::Directory) return Failure(HostAccessDenied);
  Files.erase(place);
  return Success(0);
}

bool MemoryHost::SameFile(std::string_view first, std::string_view second) {
  return KeyOf(first) == KeyOf(second);
}

OutputPlace MemoryHost::LocateOutput(std::string_view name) {
  if (int error = CountCall(HostOperation::LocateOutput, name))
    return {error, FileKind::Absent, {}};
  auto place = Files.find(KeyOf(name));
  if (place == Files.end()) return {0, FileKind::Absent, std::string(name)};
  const FileKind kind = place->second.Kind == EntryKind::File ? FileKind::Regular : FileKind::Other;
  return {0, kind, place->second.Spelling};
}

HostResult MemoryHost::CreateTemporary(std::string_view path, std::string_view) {
  if (int error = CountCall(HostOperation::CreateTemporary, path)) return Failure(error);
  const std::string key = KeyOf(path);
  if (Files.contains(key)) return Failure(HostFileExists);
  Files[key] = Entry{std::string(path), {}, EntryKind::File};
  FileHandle handle = NextHandle++;
  Handles[handle] = OpenFile{key, 0, true};
  return Success(handle);
}

HostResult MemoryHost::Remove(std::string_view path) {
  if (int error = CountCall(HostOperation::Remove, path)) return Failure(error);
  auto place = Files.find(KeyOf(path));
  if (place == Files.end()) return Success(0);
  if (place->second.HeldElsewhere) return Failure(HostSharingViolation);
  if (place->second.Kind == EntryKind::Directory) return Failure(HostAccessDenied);
  Files.erase(place);
  return Success(0);
}

HostResult MemoryHost::Rename(std::string_view from, std::string_view to) {
  if (int error = CountCall(HostOperation::Rename, from)) return Failure(error);
  const std::string fromKey = KeyOf(from);
  const std::string toKey = KeyOf(to);
  auto source = Files.find(fromKey);
  if (source == Files.end()) return Failure(HostFileNotFound);
  auto target = Files.find(toKey);
  if (target != Files.end() && target->second.Kind == EntryKind::Directory) {
    return Failure(HostAccessDenied);
  }
  if (fromKey == toKey) return Success(0);
  // The name that stays is the one the target had, as on a file system that
  // ignores the case of letters.
  Entry moved = std::move(source->second);
  moved.Spelling = target != Files.end() ? target->second.Spelling : std::string(to);
  Files.erase(source);
  Files[toKey] = std::move(moved);
  MoveHandles(fromKey, toKey);
  return Success(0);
}

HostResult MemoryHost::Exchange(std::string_view first, std::string_view second) {
  if (int error = CountCall(HostOperation::Exchange, first)) return Failure(error);
  const std::string firstKey = KeyOf(first);
  const std::string secondKey = KeyOf(second);
  auto one = Files.find(firstKey);
  auto other = Files.find(secondKey);
  if (one == Files.end() || other == Files.end()) return Failure(HostFileNotFound);
  std::swap(one->second, other->second);
  std::swap(one->second.Spelling, other->second.Spelling);
  for (auto& [handle, file] : Handles) {
    if (file.Key == firstKey) {
      file.Key = secondKey;
    } else if (file.Key == secondKey) {
      file.Key = firstKey;
    }
  }
  return Success(0);
}

void MemoryHost::MoveHandles(const std::string& fromKey, const std::string& toKey) {
  for (auto& [handle, file] : Handles) {
    if (file.Key == fromKey) file.Key = toKey;
  }
}

void MemoryHost::WriteOutput(std::string_view bytes) {
  CountConsoleCall();
  Console.append(bytes);
}

void MemoryHost::WriteUtf8Output(std::string_view bytes) {
  CountConsoleCall();
  Console.append(bytes);
}

void MemoryHost::WriteErrors(std::string_view bytes) {
  CountConsoleCall();
  ErrorText.append(bytes);
}

std::optional<std::string> MemoryHost::ReadInputLine() {
  CountConsoleCall();
  if (Input.empty()) return std::nullopt;
  std::string line = std::move(Input.front());
  Input.pop_front();
  return line;
}

}  // namespace glosa
