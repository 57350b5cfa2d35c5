#include "glosa/streams/buffered_file_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace glosa {

namespace {

// Fewer patches than this in a run are written one by one; from this many
// on, reading the run's span and writing it back takes fewer calls.
constexpr std::size_t PatchesWorthASpan = 3;

}  // namespace

BufferedFileStream::BufferedFileStream(Host& host) : FileHost(host) {}

// Delegating makes the object complete before Open runs, so that the
// destructor still closes the file if Open is left by an exception.
BufferedFileStream::BufferedFileStream(Host& host, std::string_view name, uint16_t mode,
                                       uint16_t bufferSize)
    : BufferedFileStream(host) {
  Open(name, mode, bufferSize);
}

BufferedFileStream::~BufferedFileStream() {
  if (IsOpen()) ReleaseFile();
}

void BufferedFileStream::Open(std::string_view name, uint16_t mode, uint16_t bufferSize) {
  OpenWith([&] { return mode == CreateMode ? FileHost.Create(name) : FileHost.Open(name); },
           bufferSize);
}

void BufferedFileStream::OpenWith(const std::function<HostResult()>& openFile,
                                  uint16_t bufferSize) {
  if (bufferSize == 0) {
    Error(StatusOpenFailed, 0);
    return;
  }
  // Allocated before the file is opened, so that running out of memory
  // leaves no file behind.
  auto buffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize);
  const HostResult opened = openFile();
  if (!opened.Ok()) {
    Error(StatusOpenFailed, static_cast<int16_t>(opened.Error));
    return;
  }
  Handle = opened.Value;
  Bytes = std::move(buffer);
  BufferSize = bufferSize;
  EmptyBufferAt(0);
}

void BufferedFileStream::Close() {
  TakeBackRoom();
  if (!IsOpen()) return;
  if (Status == StatusOk) WriteOutPending();
  CloseHandle();
}

void BufferedFileStream::CloseHandle() {
  TakeBackRoom();
  if (!IsOpen()) return;
  const HostResult closed = ReleaseFile();
  // Reaching the end of the file was no failure: a close that fails after it
  // is reported like any other; an earlier failure is not overwritten.
  if (!closed.Ok() && (Status == StatusOk || Status == StatusEndReached)) FailIo(closed.Error);
}

void BufferedFileStream::Error(int16_t code, int16_t info) {
  TakeBackRoom();
  Stream::Error(code, info);
}

void BufferedFileStream::Flush() {
  TakeBackRoom();
  if (Status == StatusOk) WriteOutPending();
}

// The room stays lent: the writes that follow go on where they were.
int32_t BufferedFileStream::GetPosition() {
  if (Status != StatusOk) return -1;
  return RoomNext == nullptr ? Position : Position + static_cast<int32_t>(RoomNext - RoomStart());
}

int32_t BufferedFileStream::GetSize() {
  TakeBackRoom();
  if (!Usable() || !WriteOutPending()) return -1;
  const HostResult size = FileHost.Size(Handle);
  if (size.Ok()) return size.Value;
  FailIo(size.Error);
  return -1;
}

void BufferedFileStream::Read(void* buffer, uint16_t count) {
  TakeBackRoom();
  auto* bytes = static_cast<uint8_t*>(buffer);
  // An empty read may come with no buffer at all (an empty text), which
  // memset must never be given.
  if (!ReadAll(bytes, count)) std::fill_n(bytes, count, uint8_t{0});
}

void BufferedFileStream::Seek(int32_t position) {
  TakeBackRoom();
  if (!Usable()) return;
  Position = position;
  LendRoom();
}

// A seek to where the file pointer stands moves nothing, and a pipe refuses
// it all the same.
bool BufferedFileStream::CanSeek() {
  TakeBackRoom();
  if (!Usable()) return false;
  const HostResult moved = FileHost.Seek(Handle, FilePointer);
  if (moved.Ok()) return true;
  if (moved.Error != HostSeekError) FailIo(moved.Error);
  return false;
}

void BufferedFileStream::Truncate() {
  TakeBackRoom();
  if (!Usable() || !WriteOutPending()) return;
  EmptyBufferAt(Position);
  const HostResult cut = FileHost.Truncate(Handle, Position);
  if (!cut.Ok()) FailIo(cut.Error);
}

void BufferedFileStream::WriteBytes(const void* buffer, uint16_t count) {
  TakeBackRoom();
  if (!Usable()) return;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  if (Use == BufferUse::Reading) EmptyBufferAt(Position);
  if (IsBackPatch(count)) {
    if (Patches.IsFull() && !WriteOutPending()) return;
    Patches.Add(Position, bytes, count);
    Position += count;
    return;
  }
  while (count > 0) {
    if (Use == BufferUse::Writing && !Buffered(Position) && !WriteOutBuffer()) return;
    if (Use == BufferUse::Empty) StartWriting();
    if (Status != StatusOk) return;
    if (Position == MaxStreamSize) {
      FailIo(HostFileTooLarge);
      return;
    }
    const uint16_t taken = TakeIntoBuffer(bytes, count);
    bytes += taken;
    count -= taken;
    if (Position - BufferStart == BufferSize && !WriteOutBuffer()) return;
  }
  LendRoom();
}

std::string_view BufferedFileStream::Peek() {
  TakeBackRoom();
  const bool readAhead = Use == BufferUse::Reading && Status == StatusOk &&
                         Position >= BufferStart && Position < BufferStart + Filled;
  if (!readAhead && (!Usable() || !WriteOutPending() || !ReadAhead())) return {};
  return {reinterpret_cast<const char*>(Bytes.get()) + (Position - BufferStart),
          static_cast<std::size_t>(BufferStart + Filled - Position)};
}

void BufferedFileStream::Skip(std::size_t count) {
  TakeBackRoom();
  if (Usable()) Position += static_cast<int32_t>(count);
}

void BufferedFileStream::TakeBackRoom() {
  if (RoomNext == nullptr) return;
  const auto used = static_cast<uint16_t>(RoomNext - RoomStart());
  Filled += used;
  Position += used;
  RoomNext = RoomEnd = nullptr;
}

void BufferedFileStream::LendRoom() {
  if (Use != BufferUse::Writing || Status != StatusOk || Position != BufferStart + Filled) return;
  RoomNext = RoomStart();
  RoomEnd = Bytes.get() + RoomUpTo();
}

uint16_t BufferedFileStream::RoomUpTo() const {
  return static_cast<uint16_t>(std::min<int32_t>(BufferSize, MaxStreamSize - BufferStart));
}

bool BufferedFileStream::Usable() {
  if (Status != StatusOk) return false;
  if (IsOpen()) return true;
  // A closed stream fails as the system fails a closed handle.
  FailIo(HostInvalidHandle);
  return false;
}

bool BufferedFileStream::Buffered(int32_t position) const {
  return position >= BufferStart && position <= BufferStart + Filled;
}

bool BufferedFileStream::ReadAll(uint8_t* bytes, uint16_t count) {
  if (!Usable() || !WriteOutPending()) return false;
  while (count > 0) {
    if (Use != BufferUse::Reading || !Buffered(Position) || Position == BufferStart + Filled) {
      if (!Refill()) return false;
    }
    const auto taken =
        static_cast<uint16_t>(std::min<int32_t>(count, BufferStart + Filled - Position));
    std::memcpy(bytes, Bytes.get() + (Position - BufferStart), taken);
    Position += taken;
    bytes += taken;
    count -= taken;
  }
  return true;
}

bool BufferedFileStream::WriteOutPending() {
  if (Use == BufferUse::Writing && !WriteOutBuffer()) return false;
  return Patches.IsEmpty() || WriteOutPatches();
}

// Bytes the system did not take stay pending at the place where the file
// stopped, so that a later write-out (a Close after a failure that ended the
// run) neither loses nor repeats any byte.
bool BufferedFileStream::WriteOutBuffer() {
  // Where the file pointer stands already, a plain write moves it on.
  const bool inPlace = FilePointer == BufferStart;
  const HostResult written = inPlace ? FileHost.Write(Handle, Bytes.get(), Filled)
                                     : FileHost.WriteAt(Handle, BufferStart, Bytes.get(), Filled);
  if (!written.Ok()) {
    FailIo(written.Error);
    return false;
  }
  const auto taken = static_cast<uint16_t>(written.Value);
  if (inPlace) FilePointer += taken;
  WrittenEnd = std::max(WrittenEnd, BufferStart + taken);
  if (taken < Filled) {
    std::memmove(Bytes.get(), Bytes.get() + taken, Filled - taken);
    BufferStart += taken;
    Filled -= taken;
    Error(StatusDiskFull, 0);
    return false;
  }
  EmptyBufferAt(BufferStart + Filled);
  return true;
}

// The buffer is written out first, so that it is free to hold the spans.
bool BufferedFileStream::WriteOutPatches() {
  for (const DeferredPatches::Run& run : Patches.Runs(BufferSize)) {
    if (!WriteOutRun(run)) return false;
  }
  Patches.Clear();
  return true;
}

bool BufferedFileStream::WriteOutRun(const DeferredPatches::Run& run) {
  if (run.Patches.size() < PatchesWorthASpan || run.Span > BufferSize) {
    for (const DeferredPatches::Patch& patch : run.Patches) {
      if (!WriteAtPosition(patch.Position, patch.Bytes.data(), patch.Count)) return false;
    }
    return true;
  }
  const auto span = static_cast<uint16_t>(run.Span);
  const HostResult read = FileHost.ReadAt(Handle, run.Start, Bytes.get(), span);
  if (!read.Ok()) {
    FailIo(read.Error);
    return false;
  }
  // Past the end of the file lies what a write there leaves: zeros.
  std::fill(Bytes.get() + read.Value, Bytes.get() + span, uint8_t{0});
  DeferredPatches::Apply(run, Bytes.get());
  return WriteAtPosition(run.Start, Bytes.get(), span);
}

bool BufferedFileStream::WriteAtPosition(int32_t position, const uint8_t* bytes, uint16_t count) {
  const HostResult written = FileHost.WriteAt(Handle, position, bytes, count);
  if (!written.Ok()) {
    FailIo(written.Error);
    return false;
  }
  if (written.Value < count) {
    Error(StatusDiskFull, 0);
    return false;
  }
  return true;
}

bool BufferedFileStream::IsBackPatch(uint16_t count) const {
  if (!DeferredPatches::Takes(count) || Position < 0) return false;
  const int32_t writtenOut = Use == BufferUse::Writing ? BufferStart : WrittenEnd;
  // In 64 bits: at the largest position the sum passes 32.
  return int64_t{Position} + count <= std::min(writtenOut, WrittenEnd);
}

// A buffer never starts below a patch still pending: it would be written
// out before the patch, which would then bring older bytes back.
void BufferedFileStream::StartWriting() {
  if (Position < Patches.End() && !WriteOutPatches()) return;
  EmptyBufferAt(Position);
  Use = BufferUse::Writing;
}

uint16_t BufferedFileStream::TakeIntoBuffer(const uint8_t* bytes, uint16_t count) {
  const auto offset = static_cast<uint16_t>(Position - BufferStart);
  const auto taken = std::min<uint16_t>(count, RoomUpTo() - offset);
  std::memcpy(Bytes.get() + offset, bytes, taken);
  Position += taken;
  Filled = std::max<uint16_t>(Filled, offset + taken);
  return taken;
}

bool BufferedFileStream::Refill() {
  if (ReadAhead()) return true;
  if (Status == StatusOk) Error(StatusEndReached, 0);
  return false;
}

// Reads on after the bytes in the buffer while it has room (a file gives
// less than a whole buffer only at its end), so that a file that fits stays
// whole in it and a seek back to its start reads nothing again.
bool BufferedFileStream::ReadAhead() {
  const bool appending =
      Use == BufferUse::Reading && Position == BufferStart + Filled && Filled < BufferSize;
  if (!appending) EmptyBufferAt(Position);
  if (FilePointer != Position && !MoveFilePointer(Position)) return false;
  const auto room = static_cast<uint16_t>(RoomUpTo() - Filled);
  if (room == 0) return EndsAtTheLimit();
  const HostResult read = FileHost.Read(Handle, Bytes.get() + Filled, room);
  if (!read.Ok()) {
    FailIo(read.Error);
    return false;
  }
  if (read.Value == 0) return false;
  Use = BufferUse::Reading;
  Filled += static_cast<uint16_t>(read.Value);
  FilePointer += read.Value;
  return true;
}

// A file may end exactly at the limit; a byte past it is one too many.
bool BufferedFileStream::EndsAtTheLimit() {
  uint8_t byte = 0;
  const HostResult read = FileHost.Read(Handle, &byte, 1);
  if (!read.Ok()) {
    FailIo(read.Error);
  } else if (read.Value > 0) {
    FailIo(HostFileTooLarge);
  }
  return false;
}

bool BufferedFileStream::MoveFilePointer(int32_t position) {
  const HostResult moved = FileHost.Seek(Handle, position);
  if (!moved.Ok()) {
    FailIo(moved.Error);
    return false;
  }
  FilePointer = position;
  return true;
}

void BufferedFileStream::EmptyBufferAt(int32_t position) {
  Use = BufferUse::Empty;
  BufferStart = position;
  Filled = 0;
}

HostResult BufferedFileStream::ReleaseFile() {
  const FileHandle handle = std::exchange(Handle, -1);
  Bytes.reset();
  BufferSize = 0;
  Patches.Clear();
  EmptyBufferAt(Position);
  return FileHost.Close(handle);
}

void BufferedFileStream::FailIo(int error) {
  Error(StatusIoFailed, static_cast<int16_t>(error));
}

}  // namespace glosa
