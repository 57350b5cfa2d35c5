#include "glosa/host/dos_error.h"

#include <cerrno>

namespace glosa {

namespace {

bool NamesAFile(HostOperation call) {
  switch (call) {
    case HostOperation::Open:
    case HostOperation::Create:
    case HostOperation::Delete:
    case HostOperation::LocateOutput:
    case HostOperation::CreateTemporary:
    case HostOperation::Remove:
    case HostOperation::Rename:
    case HostOperation::Exchange:
    case HostOperation::Watch:
      return true;
    default:
      return false;
  }
}

// The calls that only look at a file: their faults are read faults.
bool Reads(HostOperation call) {
  return call == HostOperation::Open || call == HostOperation::LocateOutput ||
         call == HostOperation::Read || call == HostOperation::ReadAt ||
         call == HostOperation::Seek || call == HostOperation::Size || call == HostOperation::Watch;
}

// Errors about the name itself, or about what it leads to.
int NameError(HostOperation call, int linuxError) {
  switch (linuxError) {
    case ENOENT:
      return HostFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return HostPathNotFound;
    case EMFILE:
    case ENFILE:
      return HostTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
    case EBUSY:
    case EMLINK:
      return HostAccessDenied;
    case EEXIST:
    case ENOTEMPTY:
      return HostFileExists;
    case EXDEV:
      return HostNotSameDevice;
    case EWOULDBLOCK:
      return HostSharingViolation;
    case EINVAL:
    case ENOSYS:
    case EOPNOTSUPP:
      return call == HostOperation::Exchange ? HostInvalidFunction : HostAccessDenied;
    default:
      return 0;
  }
}

// Errors of a call on an open file.
int HandleError(HostOperation call, int linuxError) {
  switch (linuxError) {
    case EBADF:
      return HostInvalidHandle;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return HostAccessDenied;
    case EINVAL:
    case ESPIPE:
    case EOVERFLOW:
      // A position the file cannot take, or a file that has none (a pipe);
      // for a truncation, a file that was not opened for writing.
      if (call == HostOperation::Seek) return HostSeekError;
      return call == HostOperation::Truncate ? HostAccessDenied : 0;
    default:
      return 0;
  }
}

}  // namespace

int DosErrorOf(HostOperation call, int linuxError) {
  if (linuxError == ENOMEM) return HostInsufficientMemory;
  const int error = NamesAFile(call) ? NameError(call, linuxError) : HandleError(call, linuxError);
  if (error != 0) return error;
  return Reads(call) ? HostReadFault : HostWriteFault;
}

}  // namespace glosa
