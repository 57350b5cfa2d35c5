#include "testing/fifo_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace testing_support {

namespace {

// As much as a pipe holds.
constexpr std::size_t Piece = 65536;

}  // namespace

FifoWriter::FifoWriter(std::string path, std::string contents)
    : Path(std::move(path)), Contents(std::move(contents)) {
  if (mkfifo(Path.c_str(), 0600) != 0) throw std::runtime_error("no FIFO at " + Path);
  Writer = std::thread([this] { Write(); });
}

FifoWriter::~FifoWriter() {
  if (!Opened) {
    // A reader of our own, gone at once: the writer's open returns and its
    // first write fails.
    const int reader = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (!Opened) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (reader >= 0) close(reader);
  }
  Writer.join();
}

void FifoWriter::AwaitWritten(std::size_t count) const {
  while (WrittenBytes < count && !Stopped) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

// A reader that goes makes the next write fail, with a SIGPIPE for this
// thread alone, which it keeps blocked.
void FifoWriter::Write() {
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
  const int fd = open(Path.c_str(), O_WRONLY | O_CLOEXEC);
  Opened = true;
  for (std::size_t at = 0; fd >= 0 && at < Contents.size();) {
    const ssize_t written = write(fd, Contents.data() + at, std::min(Piece, Contents.size() - at));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    at += static_cast<std::size_t>(written);
    WrittenBytes = at;
  }
  if (fd >= 0) close(fd);
  Stopped = true;
}

}  // namespace testing_support
