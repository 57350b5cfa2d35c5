#ifndef GLOSA_STREAMS_BUFFERED_FILE_STREAM_H
#define GLOSA_STREAMS_BUFFERED_FILE_STREAM_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "glosa/host/host.h"
#include "glosa/streams/deferred_patches.h"
#include "glosa/streams/stream.h"

namespace glosa {

// Open modes: the system's function number in the high byte.
inline constexpr uint16_t CreateMode = 0x3C00;
inline constexpr uint16_t ReadMode = 0x3D00;

// A buffer the size the disk likes; a stream's buffer size is 16 bits.
inline constexpr uint16_t DiskBufferSize = 32768;

// A stream over one file with a heap buffer. Reads refill the buffer, writes
// fill it and write it out when full; GetPosition counts buffered bytes. A
// file holds at most MaxStreamSize bytes: a read or a write past them fails.
// While it writes at the end of what it holds, it lends the rest of its
// buffer to the writes, and counts what they put there as it is called.
// A seek only moves the logical position: the file pointer moves when a
// read needs it, and a buffer is written where it belongs. A write into the
// bytes still buffered lands there; a small write (a back-patch) into bytes
// that are on the file already is kept with others and they reach the file
// together, in order of position. GetSize, Truncate, Flush and reads write
// out all that is pending first.
//
// Error may end the run by throwing: every operation brings the stream to a
// consistent state before it calls Error, so that a later Close is safe.
class BufferedFileStream : public Stream {
 public:
  // Opens (ReadMode) or creates (CreateMode) the file at once; a failure
  // reaches this class's Error.
  BufferedFileStream(Host& host, std::string_view name, uint16_t mode, uint16_t bufferSize);
  // Closes the file if it is still open, without writing anything.
  ~BufferedFileStream() override;

  // Writes out pending data while Status is StatusOk, then CloseHandle.
  void Close() override;
  void Error(int16_t code, int16_t info) override;
  void Flush() override;
  int32_t GetPosition() override;
  int32_t GetSize() override;
  void Read(void* buffer, uint16_t count) override;
  void Seek(int32_t position) override;
  // Asks the system; a failure other than a pipe's refusal reaches Error.
  bool CanSeek() override;
  // Cuts the file at the logical position.
  void Truncate() override;
  // The read-ahead buffer, refilled when it has nothing left.
  std::string_view Peek() override;
  void Skip(std::size_t count) override;

  bool IsOpen() const { return Handle >= 0; }

 protected:
  void WriteBytes(const void* buffer, uint16_t count) override;

  // For derived streams that must be fully built before the file is opened,
  // so that an open failure reaches their own Error: they call Open from
  // their constructor's body.
  explicit BufferedFileStream(Host& host);
  void Open(std::string_view name, uint16_t mode, uint16_t bufferSize);
  // As Open, with a file that openFile opens or creates (a handle, or the
  // system's error).
  void OpenWith(const std::function<HostResult()>& openFile, uint16_t bufferSize);
  // Closes the file and releases the buffer, writing nothing; a failing
  // close reaches Error while Status is StatusOk. Does nothing once closed.
  void CloseHandle();

  Host& FileHost;

 private:
  // Buffer holds either bytes read ahead or bytes not yet written.
  enum class BufferUse { Empty, Reading, Writing };

  // Counts the bytes that writes put in the room lent, and lends it no
  // more; LendRoom lends it again when the stream writes at the end of its
  // buffer.
  void TakeBackRoom();
  void LendRoom();
  // Where the room lent begins: after the bytes the buffer holds.
  uint8_t* RoomStart() const { return Bytes.get() + Filled; }
  // How much of the buffer may hold bytes: all of it, but where it reaches
  // past the largest position.
  uint16_t RoomUpTo() const;
  // True when the stream may go on: Status is StatusOk and the file open.
  bool Usable();
  bool Buffered(int32_t position) const;
  // Each returns false after a failure has reached Error.
  bool ReadAll(uint8_t* bytes, uint16_t count);
  bool WriteOutPending();
  bool WriteOutBuffer();
  bool WriteOutPatches();
  bool WriteOutRun(const DeferredPatches::Run& run);
  // Whether the write of count bytes at the position can wait with the
  // patches: it lies wholly within what has been written out.
  bool IsBackPatch(uint16_t count) const;
  // Takes bytes into the buffer at the position; returns how many.
  uint16_t TakeIntoBuffer(const uint8_t* bytes, uint16_t count);
  void StartWriting();
  bool WriteAtPosition(int32_t position, const uint8_t* bytes, uint16_t count);
  // Refill raises StatusEndReached when no byte comes; ReadAhead returns
  // false at the end of the file without a failure.
  bool Refill();
  bool ReadAhead();
  // At the largest position: false, with a failure if the file goes on.
  bool EndsAtTheLimit();
  bool MoveFilePointer(int32_t position);
  void EmptyBufferAt(int32_t position);
  // Forgets the handle, the buffer and the patches; returns the system's
  // close result.
  HostResult ReleaseFile();
  void FailIo(int error);

  FileHandle Handle = -1;
  std::unique_ptr<uint8_t[]> Bytes;
  uint16_t BufferSize = 0;
  BufferUse Use = BufferUse::Empty;
  // File offset of Bytes[0], and how many bytes hold data there (read
  // ahead, or not yet written).
  int32_t BufferStart = 0;
  uint16_t Filled = 0;
  // The logical position, which may lie outside the buffer.
  int32_t Position = 0;
  // Where the system's file pointer stands.
  int32_t FilePointer = 0;
  // The end of what the buffer has written out so far.
  int32_t WrittenEnd = 0;
  // Enough back-patches at a time that a large help file takes them in a
  // few rounds, in half a megabyte.
  static constexpr std::size_t PatchCapacity = 32768;
  DeferredPatches Patches{PatchCapacity};
};

}  // namespace glosa

#endif
