// The exported pages as other tools see them: a validator from Debian
// (tidy) and a checker of the site's links (check_site.py, on Python's own
// HTML parser).

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "glosaview/export/export_site.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using ::testing_support::RunProgram;
using ::testing_support::TemporaryDirectory;

// Without names the pages are titled and named by context number, which is the other way a site
// can come out.
HelpFile Compiled(std::string_view source, bool withNames) {
  const auto compiled = testing_support::CompileWithGlosa(source, "SITE");
  HelpFile file = ParseHelpFile("SITE.HLP", compiled.HelpFile);
  if (withNames) file.Names = ParseUnit("SITE.PAS", compiled.Unit).Names;
  return file;
}

// What a site can hold beyond the example: no names, a topic without a
// number, references that lead nowhere, control bytes, tabs and markup.
HelpFile Rough() {
  // No names are read, so Nowhere stays undefined, and the page names come from numbers. The
  // markup in the text must arrive escaped, or tidy would take <b> and <i> for tags.
  HelpFile file = Compiled(
      ".topic Start\r\n"
      "<b>&amp;</b> \x01\x1F\x7F \"quoted\" {Nowhere} {Next} caf\x82\r\n"
      "  fixed\t<i>\r\n"
      "\r\n"
      ".topic Next\r\n"
      "\r\n"
      "\r\n"
      "back to {Start}\r\n",
      false);
  std::vector<Topic> topics = testing_support::AllTopics(file);
  // A copy of Next without its context numbers. It keeps the reference to Start, so links out of
  // an unnumbered page are checked as well.
  Topic lost = topics[1];
  lost.Contexts.clear();
  topics.push_back(lost);
  testing_support::SetTopics(file, topics);
  return file;
}

// Returns only a path, so the caller has to keep folder alive for as long as it reads the site.
// EXPECT is used because ASSERT works only in functions that return void; the messages of a failed
// export are shown with it.
std::string Exported(const HelpFile& file, const TemporaryDirectory& folder) {
  std::ostringstream err;
  EXPECT_EQ(ExportHtml(file, folder.At("site"), {}, err), 0) << err.str();
  return folder.At("site");
}

void ExpectTidyFindsNothing(const std::string& site) {
  for (const auto& entry : std::filesystem::directory_iterator(site)) {
    if (entry.path().extension() != ".html") continue;
    // tidy ends with 1 for warnings and 2 for errors, so 0 rules out both. The output must be
    // empty too.
    const auto end = RunProgram({"tidy", "-errors", "-quiet", entry.path().string()});
    EXPECT_EQ(end.ExitCode, 0) << entry.path() << "\n" << end.Output;
    EXPECT_EQ(end.Output, "") << entry.path();
  }
}

// Puts the exit code and the output in one string, so that one comparison covers both: "0 " means
// success without any message. A program that gave no exit code shows as -1.
std::string SiteFaults(const std::string& site) {
  const auto end =
      RunProgram({PYTHON3, std::string(GLOSAVIEW_EXPORT_DIR) + "/check_site.py", site});
  return std::to_string(end.ExitCode.value_or(-1)) + " " + end.Output;
}

TEST(SiteValidityTest, EveryPageIsValidHtml) {
  // Skipping keeps a machine without tidy from failing; the link check below needs only Python.
  if (!::testing_support::FindOnPath("tidy")) GTEST_SKIP() << "tidy is not installed";
  TemporaryDirectory example;
  ExpectTidyFindsNothing(Exported(Compiled(testing_support::ExampleSource(), true), example));
  TemporaryDirectory rough;
  ExpectTidyFindsNothing(Exported(Rough(), rough));
}

TEST(SiteValidityTest, EveryLinkLeadsToAPageOfTheSite) {
  TemporaryDirectory example;
  EXPECT_EQ(SiteFaults(Exported(Compiled(testing_support::ExampleSource(), true), example)), "0 ");
  TemporaryDirectory rough;
  EXPECT_EQ(SiteFaults(Exported(Rough(), rough)), "0 ");
}

// The checker itself finds what it looks for.
TEST(SiteValidityTest, TheCheckerFindsBrokenLinksAndTags) {
  // Hand-written pages, because the export should not produce such faults. Without this test, a
  // checker that reported nothing would let the test above pass.
  TemporaryDirectory folder;
  folder.Write("a.html",
               "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>"
               "<p><a href=\"b.html#x\">b</a> <a href=\"gone.html\">x</p></body></html>\n");
  folder.Write("b.html", "<!DOCTYPE html>\n<html><body></body></html>\n");
  EXPECT_EQ(SiteFaults(folder.Path().string()),
            "1 a.html:2:76: link to a file the site does not have: gone.html\n"
            "a.html:2:97: </p> closes a\n"
            "a.html:2:101: </body> closes a\n"
            "a.html:2:108: </html> closes a\n"
            "a.html:3:1: not closed: html body p a\n"
            "b.html:3:1: no <meta charset=\"utf-8\">\n");
}

}  // namespace
}  // namespace glosaview
