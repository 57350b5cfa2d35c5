#ifndef TESTING_FIFO_WRITER_H
#define TESTING_FIFO_WRITER_H

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace testing_support {

// A FIFO made at path, and a thread that writes contents into it once a
// reader opens it, a piece at a time, then closes it; it stops early, and
// quietly, when the reader goes. The FIFO stays; the destructor waits for
// the thread, and ends its wait for a reader that never came.
class FifoWriter {
 public:
  FifoWriter(std::string path, std::string contents);
  ~FifoWriter();
  FifoWriter(const FifoWriter&) = delete;
  FifoWriter& operator=(const FifoWriter&) = delete;

  // Bytes the reader has been given so far.
  std::size_t Written() const { return WrittenBytes; }
  // Waits until the reader has been given at least count bytes, or until
  // the writer has stopped.
  void AwaitWritten(std::size_t count) const;

 private:
  void Write();

  std::string Path;
  std::string Contents;
  std::atomic<bool> Opened = false;
  std::atomic<bool> Stopped = false;
  std::atomic<std::size_t> WrittenBytes = 0;
  std::thread Writer;
};

}  // namespace testing_support

#endif
