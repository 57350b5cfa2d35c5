#include "testing/child_exit.h"

#include <sys/resource.h>
#include <unistd.h>

// The profile runtime's call that a build with -fprofile-instr-generate
// links; weak, so that it is null in every other build. The name is the
// runtime's own.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" int __llvm_profile_write_file() __attribute__((weak));

namespace testing_support {
namespace {

// A child that limits the size of its files cannot add its counts to the
// profile, a larger file: they are left out, and so is the runtime's
// complaint on the child's standard error.
bool MayWriteCounts() {
  rlimit fileSize{};
  return __llvm_profile_write_file != nullptr && getrlimit(RLIMIT_FSIZE, &fileSize) == 0 &&
         fileSize.rlim_cur == RLIM_INFINITY;
}

}  // namespace

void ExitChild(int code) {
  if (MayWriteCounts()) __llvm_profile_write_file();
  _exit(code);
}

}  // namespace testing_support
