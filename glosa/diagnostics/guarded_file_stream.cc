#include "glosa/diagnostics/guarded_file_stream.h"

#include "glosa/diagnostics/messages.h"
#include "glosa/host/halt.h"

namespace glosa {

// Opened only in the constructor's body, so that a failure reaches this
// class's Error with the name and the mode already known.
GuardedFileStream::GuardedFileStream(Host& host, Diagnostics& diagnostics, std::string_view name,
                                     uint16_t mode, uint16_t bufferSize)
    : BufferedFileStream(host), FileName(name), Mode(mode), Report(diagnostics) {
  Open(FileName, mode, bufferSize);
}

GuardedFileStream::GuardedFileStream(Host& host, Diagnostics& diagnostics, std::string_view name,
                                     uint16_t bufferSize,
                                     const std::function<HostResult()>& createFile)
    : BufferedFileStream(host), FileName(name), Mode(CreateMode), Report(diagnostics) {
  OpenWith(createFile, bufferSize);
}

void GuardedFileStream::Error(int16_t code, int16_t info) {
  // The status is recorded before the report: a stream that failed is never
  // written out again, so a full disk is reported once, not again at close.
  BufferedFileStream::Error(code, info);
  switch (code) {
    case StatusEndReached:
      return;
    case StatusIoFailed:
      if (info == HostFileTooLarge) Report.FatalError(messages::FileTooLarge, FileName);
      Report.FatalErrorBecause(info, messages::FileError, FileName);
    case StatusOpenFailed:
      ReportOpenFailure(info);
    case StatusDiskFull:
      Report.FatalError(messages::DiskFull, FileName);
    default:
      Report.FatalError(messages::InternalError);
  }
}

// A file that could not be found, or not opened as a file, is "not found";
// one that was found but failed while it was opened (a read fault of the
// disk, too many open files) is an error in the file.
void GuardedFileStream::ReportOpenFailure(int16_t error) {
  if (Mode == CreateMode) Report.FatalErrorBecause(error, messages::CreateFailed, FileName);
  const bool notFound = error == 0 || error == HostFileNotFound || error == HostPathNotFound ||
                        error == HostAccessDenied;
  Report.FatalErrorBecause(error, notFound ? messages::OpenFailed : messages::FileError, FileName);
}

void GuardedFileStream::Close() {
  if (!IsOpen()) return;
  try {
    BufferedFileStream::Close();
  } catch (const RunTermination&) {
    // The failure has been reported; the handle goes without another word.
    CloseHandle();
    throw;
  }
}

}  // namespace glosa
