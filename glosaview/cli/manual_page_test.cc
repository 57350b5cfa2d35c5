// The manual page tells what the program does.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "glosaview/reader/messages.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"

namespace glosaview {
namespace {

std::string ManualPage() {
  std::ifstream file(GLOSAVIEW_MAN_PAGE);
  EXPECT_TRUE(file) << GLOSAVIEW_MAN_PAGE;
  return {std::istreambuf_iterator<char>(file), {}};
}

// Every option that --help shows, as a paragraph of its own, and every
// exit status.
TEST(ManualPageTest, DocumentsEveryOptionAndExitStatus) {
  const std::string page = ManualPage();
  const std::string_view usage = messages::Usage;
  int shown = 0;
  for (std::size_t at = usage.find("\n  --"); at != std::string_view::npos;
       at = usage.find("\n  --", at), ++shown) {
    // In roff every hyphen of an option is written \-.
    std::string roff;
    for (at += 3; at < usage.size() && (usage[at] == '-' || (usage[at] >= 'a' && usage[at] <= 'z'));
         ++at) {
      roff += usage[at] == '-' ? "\\-" : std::string(1, usage[at]);
    }
    EXPECT_TRUE(page.find(".TP\n.B " + roff + "\n") != std::string::npos ||
                page.find(".TP\n.BI " + roff + " ") != std::string::npos)
        << roff;
  }
  EXPECT_GE(shown, 9);
  for (const char* status : {".B 0\n", ".B 1\n", ".B 2\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
}

TEST(ManualPageTest, RendersWithoutAWarning) {
  if (!testing_support::FindOnPath("groff")) GTEST_SKIP() << "groff is not installed";
  const testing_support::ChildEnd end = testing_support::RunProgram(
      {"groff", "-man", "-ww", "-z", GLOSAVIEW_MAN_PAGE},
      testing_support::ChildOptions().WithErrors(testing_support::ChildErrors::Captured));
  EXPECT_EQ(end.ExitCode, 0);
  EXPECT_EQ(end.Errors, "");
}

}  // namespace
}  // namespace glosaview
