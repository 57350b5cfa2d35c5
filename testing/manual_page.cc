/*
 * Reads a manual page's source and runs groff over it, taking any diagnostic as a test failure.
 */
#include "testing/manual_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "testing/child_process.h"
#include "testing/find_on_path.h"

namespace testing_support {

std::string ManualPageSource(const std::filesystem::path& page) {
  std::ifstream file(page);
  EXPECT_TRUE(file) << page;
  // A file that did not open yields the end iterator at once, hence an empty string.
  return {std::istreambuf_iterator<char>(file), {}};
}

void ExpectManualPageRendersCleanly(const std::filesystem::path& page) {
  // The skip returns from this function only; the calling test goes on.
  if (!FindOnPath("groff")) GTEST_SKIP() << "groff is not installed";
  const ChildEnd end = RunProgram({"groff", "-man", "-ww", "-z", page.string()},
                                  ChildOptions().WithErrors(ChildErrors::Captured));
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Errors, "");
}

}  // namespace testing_support
