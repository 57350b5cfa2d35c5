#ifndef GLOSA_STREAMS_STREAM_H
#define GLOSA_STREAMS_STREAM_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "glosa/host/host.h"

namespace glosa {

class StreamRegistry;

// Status codes of a stream; every failure is one of them.
inline constexpr int16_t StatusOk = 0;
inline constexpr int16_t StatusIoFailed = -1;
inline constexpr int16_t StatusOpenFailed = -2;
inline constexpr int16_t StatusEndReached = -3;
inline constexpr int16_t StatusDiskFull = -4;
inline constexpr int16_t StatusReadUnknownType = -5;
inline constexpr int16_t StatusWriteUnknownType = -6;

// Positions are signed 32-bit: no stream holds more bytes than a file may.
// A read or write past it fails as StatusIoFailed with HostFileTooLarge.
inline constexpr int32_t MaxStreamSize = MaxFileSize;

// Base of every object that can be written to a stream under a registered
// type id (see StreamRegistry).
class Streamable {
 public:
  virtual ~Streamable() = default;
};

// A stream carries one status word and reports every failure through its
// one virtual Error. Once Status is not StatusOk it is inert: reads deliver
// zeros, writes, flushes, seeks and truncations do nothing, and positions and
// sizes are -1. Nothing is returned to callers on failure.
class Stream {
 public:
  Stream() = default;
  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;
  // Releases what the stream holds without writing anything; use Close to
  // finish a stream properly.
  virtual ~Stream() = default;

  // Writes out what is pending and releases the stream's resources.
  virtual void Close() {}
  // Called at every failure; the base records Code in Status and Info in
  // ErrorDetail.
  virtual void Error(int16_t code, int16_t info);
  virtual void Flush() {}
  virtual int32_t GetPosition() = 0;
  virtual int32_t GetSize() = 0;
  // Fills all count bytes of buffer: data, or zeros after a failure.
  virtual void Read(void* buffer, uint16_t count) = 0;
  virtual void Seek(int32_t position) = 0;
  // False for a stream that can only go on (a pipe): a seek back to bytes
  // it no longer holds would fail.
  virtual bool CanSeek() { return true; }
  virtual void Truncate() = 0;
  // Writes count bytes at the position. Most writes are a few bytes that go
  // on where the stream stands: where a buffered stream lends room for
  // them, they are copied there without a call.
  void Write(const void* buffer, uint16_t count) {
    if (count > 0 && count < RoomEnd - RoomNext) {
      std::memcpy(RoomNext, buffer, count);
      RoomNext += count;
      return;
    }
    WriteBytes(buffer, count);
  }

  // The bytes that follow the position, as many as are at hand without
  // waiting for more (at least one while any is left), valid until the next
  // call on the stream. Empty at the end, which is no failure here, and
  // after a failure. The position does not move: Skip moves it. This base
  // shows one byte at a time; buffered streams show their buffer.
  virtual std::string_view Peek();
  // Moves the position past count of the bytes Peek has shown.
  virtual void Skip(std::size_t count);

  // Writes the object's type id and stored form; a null object is a 16-bit 0.
  void PutObject(const StreamRegistry& registry, const Streamable* object);
  // Reads a type id and builds the object it names; null for id 0 or on
  // failure.
  std::unique_ptr<Streamable> GetObject(const StreamRegistry& registry);

  int16_t Status = StatusOk;
  int16_t ErrorDetail = 0;

 protected:
  virtual void WriteBytes(const void* buffer, uint16_t count) = 0;

  // The room a buffered stream lends for the writes that go on where it
  // stands: its buffer after the bytes it holds. The stream counts what the
  // writes put there before anything else it does.
  uint8_t* RoomNext = nullptr;
  uint8_t* RoomEnd = nullptr;

 private:
  char PeekedByte = 0;
};

}  // namespace glosa

#endif
