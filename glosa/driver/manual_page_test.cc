// The manual page and the README tell what the program does.

#include "testing/manual_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "glosa/diagnostics/messages.h"
#include "testing/child_process.h"
#include "testing/temporary_directory.h"

namespace glosa {
namespace {

// Every option that --help shows, in either language, and every exit status.
TEST(ManualPageTest, DocumentsEveryOptionAndExitStatus) {
  const std::string page = testing_support::ManualPageSource(GLOSA_MAN_PAGE);
  for (const messages::ProgramTexts* texts : {&messages::French, &messages::English}) {
    const std::string_view options = texts->Options;
    int shown = 0;
    for (std::size_t at = options.find("--"); at != std::string_view::npos;
         at = options.find("--", at), ++shown) {
      // In roff every hyphen of an option is written \-; the option leads a
      // paragraph of its own.
      std::string roff;
      for (; at < options.size() && options[at] != ' '; ++at) {
        roff += options[at] == '-' ? "\\-" : std::string(1, options[at]);
      }
      const bool documented = page.find("\n.B " + roff + "\n") != std::string::npos ||
                              page.find("\n.BI " + roff + " ") != std::string::npos;
      EXPECT_TRUE(documented) << roff;
    }
    EXPECT_EQ(shown, 10);
    EXPECT_NE(options.find("man glosa"), std::string_view::npos);
  }
  for (const char* status : {".B 0\n", ".B 1\n", ".B 255\n", ".B 203\n"}) {
    EXPECT_NE(page.find(status), std::string::npos) << status;
  }
}

// The table of identifiers for --messages=json is the list of all kinds of
// report, no more, no less.
TEST(ManualPageTest, TheReadmeListsEveryIdentifierOfAReport) {
  std::ifstream file(GLOSA_README);
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const std::regex row(R"(\n\| `([a-z0-9-]+)` \| (error|warning) \|)");
  std::set<std::string> listed;
  for (auto match = std::sregex_iterator(readme.begin(), readme.end(), row);
       match != std::sregex_iterator(); ++match) {
    listed.insert((*match)[1].str() + " " + (*match)[2].str());
  }
  std::set<std::string> kinds;
  for (const MessageKind* kind : messages::AllMessages) {
    kinds.insert(std::string(kind->Id) + (kind->Level == Severity::Error ? " error" : " warning"));
  }
  EXPECT_EQ(listed, kinds);
}

// Installed as a user installs it, every README shows only pictures that
// are installed beside it, and links only to files installed where its
// links lead.
TEST(ManualPageTest, TheInstalledReadmesShowAndLinkToInstalledFilesOnly) {
  const testing_support::TemporaryDirectory prefix;
  const auto installed = testing_support::RunProgram(
      {GLOSA_CMAKE, "--install", GLOSA_BUILD_TREE, "--prefix", prefix.Path()});
  ASSERT_EQ(installed.ExitCode, 0) << installed.Output;
  const std::regex reference(R"((!?)\[[^\]]*\]\(([^)\s]+)\))");
  int shown = 0;
  int linked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix.At("share/doc"))) {
    if (entry.path().filename() != "README.md") continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::filesystem::path folder = entry.path().parent_path();
    for (auto match = std::sregex_iterator(readme.begin(), readme.end(), reference);
         match != std::sregex_iterator(); ++match) {
      const std::string target = (*match)[2];
      if ((*match)[1].length() > 0) {
        ++shown;
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / target))
            << entry.path() << " shows " << target;
      } else if (!target.starts_with('#') && target.find("://") == std::string::npos) {
        ++linked;
        EXPECT_TRUE(std::filesystem::exists(folder / target.substr(0, target.find('#'))))
            << entry.path() << " links to " << target;
      }
    }
  }
  EXPECT_GE(shown, 3);
  EXPECT_GE(linked, 10);
}

TEST(ManualPageTest, RendersWithoutAWarning) {
  testing_support::ExpectManualPageRendersCleanly(GLOSA_MAN_PAGE);
}

}  // namespace
}  // namespace glosa
