#include "glosa/streams/buffered_file_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace glosa {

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
  Buffer = std::move(buffer);
  BufferSize = bufferSize;
  EmptyBufferAt(0);
}

void BufferedFileStream::Close() {
  if (!IsOpen()) return;
  if (Status == StatusOk) WriteOutPending();
  CloseHandle();
}

void BufferedFileStream::CloseHandle() {
  if (!IsOpen()) return;
  const HostResult closed = ReleaseFile();
  // Reaching the end of the file was no failure: a close that fails after it
  // is reported like any other; an earlier failure is not overwritten.
  if (!closed.Ok() && (Status == StatusOk || Status == StatusEndReached)) FailIo(closed.Error);
}

void BufferedFileStream::Flush() {
  if (Status == StatusOk) WriteOutPending();
}

void BufferedFileStream::Sync() {
  if (!Usable() || !WriteOutPending()) return;
  const HostResult synced = FileHost.Sync(Handle);
  if (!synced.Ok()) FailIo(synced.Error);
}

int32_t BufferedFileStream::GetPosition() {
  return Status == StatusOk ? BufferStart + Cursor : -1;
}

int32_t BufferedFileStream::GetSize() {
  if (!Usable() || !WriteOutPending()) return -1;
  const HostResult size = FileHost.Size(Handle);
  if (size.Ok()) return size.Value;
  FailIo(size.Error);
  return -1;
}

void BufferedFileStream::Read(void* buffer, uint16_t count) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  // An empty read may come with no buffer at all (an empty text), which
  // memset must never be given.
  if (!ReadAll(bytes, count)) std::fill_n(bytes, count, uint8_t{0});
}

void BufferedFileStream::Seek(int32_t position) {
  if (!Usable() || !WriteOutPending()) return;
  EmptyBufferAt(position);
  MoveFilePointer(position);
}

void BufferedFileStream::Truncate() {
  if (!Usable() || !WriteOutPending() || !DiscardReadAhead()) return;
  const HostResult cut = FileHost.Truncate(Handle, BufferStart);
  if (!cut.Ok()) FailIo(cut.Error);
}

void BufferedFileStream::Write(const void* buffer, uint16_t count) {
  if (!Usable() || !DiscardReadAhead()) return;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  while (count > 0) {
    const auto taken = std::min<uint16_t>(count, BufferSize - Filled);
    std::memcpy(Buffer.get() + Filled, bytes, taken);
    Use = BufferUse::Writing;
    Filled += taken;
    Cursor = Filled;
    bytes += taken;
    count -= taken;
    if (Filled == BufferSize && !WriteOutBuffer()) return;
  }
}

std::string_view BufferedFileStream::Peek() {
  if (!Usable() || !WriteOutPending()) return {};
  if (Use != BufferUse::Reading || Cursor == Filled) {
    if (!ReadAhead()) return {};
  }
  return {reinterpret_cast<const char*>(Buffer.get()) + Cursor,
          static_cast<std::size_t>(Filled - Cursor)};
}

void BufferedFileStream::Skip(std::size_t count) {
  if (Use == BufferUse::Reading)
    Cursor += static_cast<uint16_t>(std::min<std::size_t>(count, Filled - Cursor));
}

bool BufferedFileStream::Usable() {
  if (Status != StatusOk) return false;
  if (IsOpen()) return true;
  // A closed stream fails as the system fails a closed handle.
  FailIo(HostInvalidHandle);
  return false;
}

bool BufferedFileStream::ReadAll(uint8_t* bytes, uint16_t count) {
  if (!Usable() || !WriteOutPending()) return false;
  while (count > 0) {
    if (Cursor == Filled && !Refill()) return false;
    const auto taken = std::min<uint16_t>(count, Filled - Cursor);
    std::memcpy(bytes, Buffer.get() + Cursor, taken);
    Cursor += taken;
    bytes += taken;
    count -= taken;
  }
  return true;
}

bool BufferedFileStream::WriteOutPending() {
  return Use != BufferUse::Writing || WriteOutBuffer();
}

// Bytes the system did not take stay pending at the place where the file
// stopped, so that a later write-out (a Close after a failure that ended the
// run) neither loses nor repeats any byte.
bool BufferedFileStream::WriteOutBuffer() {
  const HostResult written = FileHost.Write(Handle, Buffer.get(), Filled);
  if (!written.Ok()) {
    FailIo(written.Error);
    return false;
  }
  const auto taken = static_cast<uint16_t>(written.Value);
  if (taken < Filled) {
    std::memmove(Buffer.get(), Buffer.get() + taken, Filled - taken);
    BufferStart += taken;
    Filled -= taken;
    Cursor = Filled;
    Error(StatusDiskFull, 0);
    return false;
  }
  EmptyBufferAt(BufferStart + Filled);
  return true;
}

bool BufferedFileStream::Refill() {
  if (ReadAhead()) return true;
  if (Status == StatusOk) Error(StatusEndReached, 0);
  return false;
}

bool BufferedFileStream::ReadAhead() {
  EmptyBufferAt(BufferStart + Cursor);
  const HostResult read = FileHost.Read(Handle, Buffer.get(), BufferSize);
  if (!read.Ok()) {
    FailIo(read.Error);
    return false;
  }
  if (read.Value == 0) return false;
  Use = BufferUse::Reading;
  Filled = static_cast<uint16_t>(read.Value);
  return true;
}

// The file pointer stands after the bytes read ahead; a write must land at
// the logical position instead.
bool BufferedFileStream::DiscardReadAhead() {
  if (Use != BufferUse::Reading) return true;
  const bool pointerAhead = Cursor < Filled;
  const int32_t position = BufferStart + Cursor;
  EmptyBufferAt(position);
  return !pointerAhead || MoveFilePointer(position);
}

bool BufferedFileStream::MoveFilePointer(int32_t position) {
  const HostResult moved = FileHost.Seek(Handle, position);
  if (moved.Ok()) return true;
  FailIo(moved.Error);
  return false;
}

void BufferedFileStream::EmptyBufferAt(int32_t position) {
  Use = BufferUse::Empty;
  BufferStart = position;
  Cursor = 0;
  Filled = 0;
}

HostResult BufferedFileStream::ReleaseFile() {
  const FileHandle handle = std::exchange(Handle, -1);
  Buffer.reset();
  BufferSize = 0;
  EmptyBufferAt(BufferStart + Cursor);
  return FileHost.Close(handle);
}

void BufferedFileStream::FailIo(int error) {
  Error(StatusIoFailed, static_cast<int16_t>(error));
}

}  // namespace glosa
