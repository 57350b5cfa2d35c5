// The manual page tells what the program does.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "glosa/diagnostics/messages.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"

namespace glosa {
namespace {

std::string ManualPage() {
  std::ifstream file(GLOSA_MAN_PAGE);
  EXPECT_TRUE(file) << GLOSA_MAN_PAGE;
  return {std::istreambuf_iterator<char>(file), {}};
}

// Every option that --help shows, and every exit status.
TEST(ManualPageTest, DocumentsEveryOptionAndExitStatus) {
  const std::string page = ManualPage();
  const std::string_view options = messages::Options;
  int shown = 0;
  for (std::size_t at = options.find("--"); at != std::string_view::npos;
       at = options.find("--", at), ++shown) {
    // In roff every hyphen of an option is written \-.
    std::string roff;
    for (;
         at < options.size() && (options[at] == '-' || (options[at] >= 'a' && options[at] <= 'z'));
         ++at) {
      roff += options[at] == '-' ? "\\-" : std::string(1, options[at]);
    }
    EXPECT_NE(page.find(".B " + roff + "\n"), std::string::npos) << roff;
  }
  EXPECT_EQ(shown, 4);
  for (const char* status : {".B 0\n", ".B 1\n", ".B 255\n", ".B 203\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
}

TEST(ManualPageTest, RendersWithoutAWarning) {
  if (!testing_support::FindOnPath("groff")) GTEST_SKIP() << "groff is not installed";
  const testing_support::ChildEnd end = testing_support::RunProgram(
      {"groff", "-man", "-ww", "-z", GLOSA_MAN_PAGE},
      testing_support::ChildOptions().WithErrors(testing_support::ChildErrors::Captured));
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Errors, "");
}

}  // namespace
}  // namespace glosa
