#include "glosa/diagnostics/guarded_file_stream.h"

#include <string>

#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"

namespace glosa {

GuardedFileStream::GuardedFileStream(Host& host, Diagnostics& diagnostics, const int& runExitCode,
                                     std::string_view name, uint16_t mode, uint16_t bufferSize)
    : BufferedFileStream(host),
      FileName(name),
      Mode(mode),
      Report(diagnostics),
      RunExitCode(runExitCode) {
  // Opened only now, so that a failure reaches this class's Error with the
  // name and the mode already known.
  Open(FileName, mode, bufferSize);
}

void GuardedFileStream::Error(int16_t code, int16_t info) {
  // The status is recorded before the report: a stream that failed is never
  // written out again, so a full disk is reported once, not again at close.
  Stream::Error(code, info);
  switch (code) {
    case StatusEndReached:
      return;
    case StatusIoFailed:
      Report.FatalError(std::string(messages::FileError) + FileName);
    case StatusOpenFailed:
      Report.FatalError(
          std::string(Mode == CreateMode ? messages::CreateFailed : messages::OpenFailed) +
          FileName);
    case StatusDiskFull:
      Report.FatalError(std::string(messages::DiskFull) + FileName);
    default:
      Report.FatalError(messages::InternalError);
  }
}

void GuardedFileStream::Close() {
  if (!IsOpen()) return;
  try {
    BufferedFileStream::Close();
  } catch (const RunTermination&) {
    // The failure has been reported; still leave neither a handle nor an
    // incomplete file behind.
    CloseHandle();
    DeleteIfIncomplete();
    throw;
  }
  DeleteIfIncomplete();
}

void GuardedFileStream::Discard() {
  if (!IsOpen()) return;
  CloseHandle();
  if (Mode == CreateMode) FileHost.Delete(FileName);
}

void GuardedFileStream::DeleteIfIncomplete() {
  if (Mode != CreateMode || (Status == StatusOk && RunExitCode == 0)) return;
  const HostResult deleted = FileHost.Delete(FileName);
  if (!deleted.Ok()) RunError(deleted.Error, "GuardedFileStream.Close");
}

}  // namespace glosa
