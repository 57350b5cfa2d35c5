// The manual page tells what the program does.

#include "testing/manual_page.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/diagnostics/messages.h"

namespace glosa {
namespace {

// Every option that --help shows, and every exit status.
TEST(ManualPageTest, DocumentsEveryOptionAndExitStatus) {
  const std::string page = testing_support::ManualPageSource(GLOSA_MAN_PAGE);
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
  EXPECT_EQ(shown, 5);
  for (const char* status : {".B 0\n", ".B 1\n", ".B 255\n", ".B 203\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
}

TEST(ManualPageTest, RendersWithoutAWarning) {
  testing_support::ExpectManualPageRendersCleanly(GLOSA_MAN_PAGE);
}

}  // namespace
}  // namespace glosa
