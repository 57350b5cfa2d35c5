// The exported site in a real browser: Debian's Chromium, headless, with a
// profile of its own. A handful of runs, for each start takes a second.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/export/export_site.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using ::testing_support::TemporaryDirectory;

class SiteInChromiumTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!::testing_support::FindOnPath("chromium")) GTEST_SKIP() << "chromium is not installed";
    const auto compiled =
        testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed");
    HelpFile file = ParseHelpFile("tinyed.hlp", compiled.HelpFile);
    file.Names = ParseUnit("tinyed.pas", compiled.Unit).Names;
    std::ostringstream err;
    ASSERT_EQ(ExportHtml(file, Folder.At("site"), {}, err), 0) << err.str();
  }

  std::string Url(const std::string& name) const { return "file://" + Folder.At(name); }

  // One run of the browser, in a profile that no other run has used.
  ::testing_support::ChildEnd Chromium(std::vector<std::string> arguments) {
    std::vector<std::string> command = {
        "chromium",
        "--headless",
        "--disable-gpu",
        "--disable-quic",
        "--no-first-run",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--user-data-dir=" + Folder.At("profile-" + std::to_string(++Runs)),
        "--window-size=1000,800"};
    // Its sandbox needs a user without root's rights.
    if (geteuid() == 0) command.push_back("--no-sandbox");
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ::testing_support::RunProgram(command, ::testing_support::ChildOptions().WithErrors(
                                                      ::testing_support::ChildErrors::Captured));
  }

  TemporaryDirectory Folder;
  int Runs = 0;
};

// The colours of a PNG screenshot, as 0xRRGGBB.
std::set<uint32_t> ColoursOf(const std::string& path) {
  std::set<uint32_t> colours;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return colours;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return colours;
  for (std::size_t at = 0; at + 2 < pixels.size(); at += 3) {
    colours.insert(static_cast<uint32_t>(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]));
  }
  return colours;
}

constexpr uint32_t WindowCyan = 0x00AAAA;
constexpr uint32_t DesktopBlue = 0x0000AA;

TEST_F(SiteInChromiumTest, ShowsTheIndexAndATopicInTheColoursOfAHelpWindow) {
  for (const std::string page : {"index.html", "keys.html"}) {
    const std::string shot = Folder.At(page + ".png");
    const auto end = Chromium({"--screenshot=" + shot, Url("site/" + page)});
    ASSERT_EQ(end.ExitCode, 0) << end.Errors;
    const std::set<uint32_t> colours = ColoursOf(shot);
    // Text on the window, not one colour all over.
    EXPECT_GT(colours.size(), 8u) << page;
    EXPECT_TRUE(colours.count(WindowCyan)) << page;
    EXPECT_TRUE(colours.count(DesktopBlue)) << page;
  }
}

// A page of the test's own holds a topic in a frame, clicks its first
// reference, and reports where that led and what the search box found; a
// second frame holds a topic with its scripts kept from running.
constexpr const char* Visitor = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>visit</title></head><body>
<pre id="report">nothing yet</pre>
<iframe id="page" src="site/contents.html"></iframe>
<iframe id="still" sandbox="allow-same-origin" src="site/keys.html"></iframe>
<script>
var frame = document.getElementById("page");
var still = document.getElementById("still");
var report = document.getElementById("report");
var step = 0;
frame.onload = function () {
  var page = frame.contentDocument;
  if (step++ === 0) return page.querySelector("a.ref").click();
  var lines = ["landed " + frame.contentWindow.location.pathname.split("/").pop() +
               " | " + page.title,
               "search shown " + !page.getElementById("search").hidden];
  var query = page.getElementById("query");
  query.value = "BLÔC";
  query.dispatchEvent(new Event("input"));
  var tries = 0;
  (function wait() {
    var found = page.querySelectorAll("#results a");
    var stillPage = still.contentDocument;
    var ready = stillPage && stillPage.readyState === "complete" && stillPage.getElementById("search");
    if ((found.length === 0 || !ready) && ++tries < 200) return setTimeout(wait, 10);
    lines.push("found " + Array.prototype.map.call(found, function (link) {
      return link.getAttribute("href");
    }).join(" "));
    lines.push("without scripts " + stillPage.title + " | search shown " +
               !stillPage.getElementById("search").hidden);
    report.textContent = lines.join("\n");
  })();
};
</script>
</body></html>
)";

std::string Report(const std::string& dom) {
  const std::size_t begin = dom.find("<pre id=\"report\">");
  if (begin == std::string::npos) return "no report in:\n" + dom;
  const std::size_t text = begin + std::string("<pre id=\"report\">").size();
  return dom.substr(text, dom.find("</pre>", text) - text);
}

TEST_F(SiteInChromiumTest, FollowsAReferenceAndSearchesWithScriptsOnly) {
  Folder.Write("visit.html", Visitor);
  const auto end = Chromium({"--allow-file-access-from-files", "--virtual-time-budget=10000",
                             "--dump-dom", Url("visit.html")});
  ASSERT_EQ(end.ExitCode, 0) << end.Errors;
  EXPECT_EQ(Report(end.Output),
            "landed introduction.html | Introduction — tinyed.hlp\n"
            "search shown true\n"
            "found contents.html editmenu.html cursor.html blocks.html colors.html printing.html\n"
            "without scripts Keys — tinyed.hlp | search shown false");
}

}  // namespace
}  // namespace glosaview
