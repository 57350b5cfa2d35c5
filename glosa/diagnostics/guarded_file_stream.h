#ifndef GLOSA_DIAGNOSTICS_GUARDED_FILE_STREAM_H
#define GLOSA_DIAGNOSTICS_GUARDED_FILE_STREAM_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/host/host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {

// The compiler's only file stream: every failure but the end of the file
// becomes a fatal error naming the file. It never deletes anything: what
// becomes of a file the run could not finish is the run's to decide.
class GuardedFileStream : public BufferedFileStream {
 public:
  // Opens (ReadMode) or creates (CreateMode) the file called name.
  GuardedFileStream(Host& host, Diagnostics& diagnostics, std::string_view name, uint16_t mode,
                    uint16_t bufferSize);
  // Writes a file that createFile makes in place of the one called name, such
  // as a temporary beside it; reports still name the file called name.
  GuardedFileStream(Host& host, Diagnostics& diagnostics, std::string_view name,
                    uint16_t bufferSize, const std::function<HostResult()>& createFile);

  // Writes out what is pending, then closes; after a failure the handle is
  // closed all the same.
  void Close() override;
  void Error(int16_t code, int16_t info) override;

  const std::string FileName;
  const uint16_t Mode;

 private:
  [[noreturn]] void ReportOpenFailure(int16_t error);

  Diagnostics& Report;
};

}  // namespace glosa

#endif
