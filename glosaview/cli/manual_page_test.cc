// The manual page tells what the program does.

#include "testing/manual_page.h"

#include <gtest/gtest.h>

#include <string>

#include "glosaview/cli/cli_texts.h"

namespace glosaview {
namespace {

// Every option that --help shows, as a paragraph of its own, and every
// exit status.
TEST(ManualPageTest, DocumentsEveryOptionAndExitStatus) {
  const std::string page = testing_support::ManualPageSource(GLOSAVIEW_MAN_PAGE);
  const std::string_view usage = cli_texts::Usage();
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
  testing_support::ExpectManualPageRendersCleanly(GLOSAVIEW_MAN_PAGE);
}

}  // namespace
}  // namespace glosaview
