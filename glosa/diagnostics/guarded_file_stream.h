#ifndef GLOSA_DIAGNOSTICS_GUARDED_FILE_STREAM_H
#define GLOSA_DIAGNOSTICS_GUARDED_FILE_STREAM_H

#include <cstdint>
#include <string>
#include <string_view>

#include "glosa/diagnostics/diagnostics.h"
#include "glosa/host/host.h"
#include "glosa/streams/buffered_file_stream.h"

namespace glosa {

// The compiler's only file stream: every failure but the end of the file
// becomes a fatal error naming the file, and a created file is deleted
// when it closes after a failure.
class GuardedFileStream : public BufferedFileStream {
 public:
  // runExitCode is read when the stream closes: a created file closed while
  // it is not 0 is deleted.
  GuardedFileStream(Host& host, Diagnostics& diagnostics, const int& runExitCode,
                    std::string_view name, uint16_t mode, uint16_t bufferSize);

  void Close() override;
  // Closes without writing anything out; a created file is deleted.
  void Discard();
  void Error(int16_t code, int16_t info) override;

  const std::string FileName;
  const uint16_t Mode;

 private:
  // A created file that failed, or that closes while the run is failing,
  // is incomplete.
  void DeleteIfIncomplete();

  Diagnostics& Report;
  const int& RunExitCode;
};

}  // namespace glosa

#endif
