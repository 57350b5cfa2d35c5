/*
 * Reads a file into one string through the host: it opens the file, asks its size, checks that
 * against the limit and then fills the string piece by piece. Each failing step throws ReadError,
 * and the handle is closed by a destructor on the way out.
 */
#include "glosaview/reader/whole_file.h"

#include <algorithm>
#include <limits>

#include "glosaview/reader/read_error.h"
#include "glosaview/reader/reader_texts.h"

namespace glosaview {

namespace {

// Closes the handle on every way out. The bytes are all in memory by then,
// so a failing close of a file opened for reading loses nothing.
struct OpenedFile {
  OpenedFile(glosa::Host& host, glosa::FileHandle handle) : FileHost(host), Handle(handle) {}
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile() { FileHost.Close(Handle); }

  glosa::Host& FileHost;
  glosa::FileHandle Handle;
};

}  // namespace

std::string ReadWholeFile(glosa::Host& host, std::string_view name, int32_t maxSize) {
  const std::string fileName(name);
  const glosa::HostResult opened = host.Open(name);
  if (!opened.Ok()) throw ReadError(fileName, std::nullopt, reader_texts::OpenFailed(opened.Error));
  // Made only once the open has succeeded, so the destructor has a real handle to close; every
  // throw below relies on it.
  OpenedFile file(host, opened.Value);

  const glosa::HostResult size = host.Size(file.Handle);
  if (!size.Ok()) throw ReadError(fileName, std::nullopt, reader_texts::ReadFailed(size.Error));
  if (size.Value > maxSize) {
    throw ReadError(fileName, std::nullopt, reader_texts::FileTooLarge(size.Value, maxSize));
  }

  std::string bytes(static_cast<std::size_t>(size.Value), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    // Read takes a 16-bit count: 150000 bytes are asked for as 65535, 65535 and 18930.
    const auto count = static_cast<uint16_t>(
        std::min<std::size_t>(bytes.size() - filled, std::numeric_limits<uint16_t>::max()));
    const glosa::HostResult read = host.Read(file.Handle, bytes.data() + filled, count);
    if (!read.Ok()) throw ReadError(fileName, std::nullopt, reader_texts::ReadFailed(read.Error));
    // Without this check, a file that ends before its stated size would keep the loop running
    // forever.
    if (read.Value == 0) {
      throw ReadError(fileName, std::nullopt,
                      reader_texts::FileShrank(size.Value, static_cast<int64_t>(filled)));
    }
    // A read may give fewer bytes than asked; the next one goes on from there.
    filled += static_cast<std::size_t>(read.Value);
  }
  return bytes;
}

}  // namespace glosaview
