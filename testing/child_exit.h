#ifndef TESTING_CHILD_EXIT_H
#define TESTING_CHILD_EXIT_H

namespace testing_support {

// Ends a child forked from a test at once, as _exit does (neither the
// parent's exit handlers nor its buffers run twice), after writing the
// counts of a coverage build, which only an exit writes otherwise.
[[noreturn]] void ExitChild(int code);

}  // namespace testing_support

#endif
