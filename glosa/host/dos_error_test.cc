/*
 * Checks DosErrorOf against a table of host calls and errno values. The same errno appears under
 * several calls, because the answer depends on whether the call takes a name or an open handle,
 * and on whether it reads or writes.
 */
#include "glosa/host/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

using Op = HostOperation;

struct MappingCase {
  Op Call;
  int LinuxError;
  int DosError;
};

// Names the call and the errno in a failure message, since all cases share one loop and one source
// line.
std::string Describe(const MappingCase& c) {
  return std::string(NameOf(c.Call)) + " errno " + std::to_string(c.LinuxError);
}

TEST(DosErrorTest, EachCallTellsWhatFailed) {
  // Two pairs show the choice at work. EINVAL is an invalid function for Exchange but a denied
  // access for Rename. ENOENT is a missing file for Open, while for Read it matches no handle
  // error, gives 0 there and so falls through to the read fault.
  const MappingCase cases[] = {
      // Names that lead nowhere.
      {Op::Open, ENOENT, HostFileNotFound},
      {Op::Open, ENOTDIR, HostPathNotFound},
      {Op::Create, ENAMETOOLONG, HostPathNotFound},
      {Op::Open, ELOOP, HostPathNotFound},
      {Op::Open, EMFILE, HostTooManyOpenFiles},
      {Op::CreateTemporary, ENFILE, HostTooManyOpenFiles},
      {Op::Create, EACCES, HostAccessDenied},
      {Op::Create, EROFS, HostAccessDenied},
      {Op::Create, EISDIR, HostAccessDenied},
      {Op::Delete, EPERM, HostAccessDenied},
      {Op::Remove, EBUSY, HostAccessDenied},
      {Op::CreateTemporary, EEXIST, HostFileExists},
      {Op::Rename, ENOTEMPTY, HostFileExists},
      {Op::Rename, EXDEV, HostNotSameDevice},
      {Op::Remove, EWOULDBLOCK, HostSharingViolation},
      {Op::Exchange, EINVAL, HostInvalidFunction},
      {Op::Exchange, ENOSYS, HostInvalidFunction},
      {Op::Rename, EINVAL, HostAccessDenied},
      // A fault of the disk while a name is looked at, or written.
      {Op::Open, EIO, HostReadFault},
      {Op::LocateOutput, EIO, HostReadFault},
      {Op::Create, EIO, HostWriteFault},
      {Op::Create, ENOSPC, HostWriteFault},
      {Op::Rename, EDQUOT, HostWriteFault},
      // An open file: its faults are never a missing name.
      {Op::Read, EIO, HostReadFault},
      {Op::Read, ENOENT, HostReadFault},
      {Op::Read, EISDIR, HostAccessDenied},
      {Op::Read, EBADF, HostInvalidHandle},
      {Op::Size, EIO, HostReadFault},
      {Op::Size, EOVERFLOW, HostReadFault},
      {Op::Seek, EIO, HostReadFault},
      {Op::Seek, EINVAL, HostSeekError},
      {Op::Seek, ESPIPE, HostSeekError},
      {Op::Write, EIO, HostWriteFault},
      {Op::Write, EPIPE, HostWriteFault},
      {Op::Write, EPERM, HostAccessDenied},
      {Op::Truncate, EINVAL, HostAccessDenied},
      {Op::Truncate, EIO, HostWriteFault},
      {Op::Close, EIO, HostWriteFault},
      {Op::Close, EBADF, HostInvalidHandle},
      // Whatever the call, the kernel out of memory.
      {Op::Open, ENOMEM, HostInsufficientMemory},
      {Op::Read, ENOMEM, HostInsufficientMemory},
  };
  // EXPECT rather than ASSERT lets the loop go on, so one run lists every wrong mapping.
  for (const MappingCase& c : cases)
    EXPECT_EQ(DosErrorOf(c.Call, c.LinuxError), c.DosError) << Describe(c);
}

}  // namespace
}  // namespace glosa
