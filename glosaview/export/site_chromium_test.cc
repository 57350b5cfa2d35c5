// The exported site in a real browser: Debian's Chromium, headless, with a
// profile of its own. A handful of runs, for each start takes a second.

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "glosaview/export/export_site.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using ::testing_support::TemporaryDirectory;

// Exports the compiled example afresh for each test into "site", in a temporary folder of the
// test's own. The tests put their own pages and screenshots beside it and reach them by file URLs.
class SiteInChromiumTest : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test's body from running.
    if (!::testing_support::FindOnPath("chromium")) GTEST_SKIP() << "chromium is not installed";
    const auto compiled =
        testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed");
    HelpFile file = ParseHelpFile("tinyed.hlp", compiled.HelpFile);
    // The topics' names come from the compiled unit, not from the help file. Without them pages
    // would be named by number, and the tests would not find keys.html.
    file.Names = ParseUnit("tinyed.pas", compiled.Unit).Names;
    Export(file, "site");
  }

  void Export(const HelpFile& file, const std::string& site) const {
    std::ostringstream err;
    // A failed ASSERT returns from this helper only; the caller goes on.
    ASSERT_EQ(ExportHtml(file, Folder.At(site), false, err), 0) << err.str();
  }

  // The path goes in as it is, with nothing escaped.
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
  // Numbers the profiles: "profile-1" for a test's first run, "profile-2" for its second.
  int Runs = 0;
};

// The colours of a PNG screenshot, as 0xRRGGBB.
std::set<uint32_t> ColoursOf(const std::string& path) {
  // Stays empty when the picture cannot be read, so the test fails on its colour checks.
  std::set<uint32_t> colours;
  png_image image{};
  // libpng wants the version set and the rest zero before it begins to read.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return colours;
  // Set after the header is read, which fills in the file's own format, and before the size is
  // worked out, which depends on it. libpng then converts to three bytes a pixel.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows without padding, so the loop below can walk the buffer in steps
  // of 3.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return colours;
  for (std::size_t at = 0; at + 2 < pixels.size(); at += 3) {
    // The bytes 00, AA, AA become 0x00AAAA.
    colours.insert(static_cast<uint32_t>(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]));
  }
  return colours;
}

// These two must match the stylesheet's backgrounds for .window and html.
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

// Takes the report out of the page as the browser dumped it. If the tag is missing, the whole dump
// comes back, so that the failed comparison shows what was there instead.
std::string Report(const std::string& dom) {
  const std::size_t begin = dom.find("<pre id=\"report\">");
  if (begin == std::string::npos) return "no report in:\n" + dom;
  const std::size_t text = begin + std::string("<pre id=\"report\">").size();
  // Without a closing tag the length comes out far too large, and substr stops at the end of the
  // text.
  return dom.substr(text, dom.find("</pre>", text) - text);
}

// The frame loads twice: the first load clicks the reference, the second reads where it led and
// types into the search box. The visitor then looks every 10 ms, up to 200 times, for results and
// for the second frame. If the click leads to no new page, the report still says "nothing yet".
TEST_F(SiteInChromiumTest, FollowsAReferenceAndSearchesWithScriptsOnly) {
  // Beside the "site" folder, because the frames' addresses are relative to this page.
  Folder.Write("visit.html", Visitor);
  // Chromium keeps pages from file URLs apart unless told otherwise, and the visitor must read
  // inside its frames. The 10000 ms of virtual time leave room for the 2000 ms that its waiting
  // can take.
  const auto end = Chromium({"--allow-file-access-from-files", "--virtual-time-budget=10000",
                             "--dump-dom", Url("visit.html")});
  ASSERT_EQ(end.ExitCode, 0) << end.Errors;
  // The last line comes from the sandboxed frame: allow-same-origin lets the visitor read its
  // document, while the lack of allow-scripts leaves the search box hidden.
  EXPECT_EQ(Report(end.Output),
            "landed introduction.html | Introduction — tinyed.hlp\n"
            "search shown true\n"
            "found contents.html editmenu.html cursor.html blocks.html colors.html printing.html\n"
            "without scripts Keys — tinyed.hlp | search shown false");
}

// Each page of a site, with axe-core and this script added, is checked
// against WCAG 2.1 A and AA once its search box has listed results; a page
// of the test's own holds them all in frames of a window's size and reports
// what each found.
constexpr const char* AxeRun = R"js(<script>
(function () {
  var query = document.getElementById("query");
  if (query) {
    query.value = "e";
    query.dispatchEvent(new Event("input"));
  }
  setTimeout(function () {
    axe.run(document, {runOnly: {type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]},
                       resultTypes: ["violations"]}).then(function (results) {
      window.axeResults = results;
    });
  }, 500);
})();
</script>
)js";

// PAGES stands for the list that AxeReport puts in. The wait ends after 600 tries of 50 ms, and a
// page without results by then is reported as "not checked". A page where the contrast rule did
// not pass anything gets a remark after its verdict, so it does not count as plain "ok". The
// string needs its js delimiter, for the text holds a parenthesis directly before a quote.
constexpr const char* AxeVisitor = R"js(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>axe</title></head><body>
<pre id="report">nothing yet</pre>
<script>
var pages = PAGES;
var frames = pages.map(function (page) {
  var frame = document.createElement("iframe");
  frame.src = page;
  frame.width = 1000;
  frame.height = 800;
  document.body.appendChild(frame);
  return frame;
});
var tries = 0;
(function wait() {
  var results = frames.map(function (frame) { return frame.contentWindow.axeResults; });
  if (results.indexOf(undefined) >= 0 && ++tries < 600) return setTimeout(wait, 50);
  document.getElementById("report").textContent = results.map(function (result, i) {
    if (!result) return pages[i] + ": not checked";
    var faults = result.violations.map(function (violation) {
      return violation.id + " " + violation.nodes.map(function (node) {
        return node.target.join(" ");
      }).join(", ");
    });
    var contrast = result.passes.some(function (rule) { return rule.id === "color-contrast"; });
    return pages[i] + ": " + (faults.length ? faults.join("; ") : "ok") +
           (contrast ? "" : " (no contrast checked)");
  }).join("\n");
})();
</script>
</body></html>
)js";

// Adds the check of whole sites to the browser fixture. AxeReport gives one line for each page,
// and AllPass turns that report into the one expected, so a failed comparison shows just the lines
// with faults.
class SiteAccessibilityTest : public SiteInChromiumTest {
 protected:
  // What axe-core finds on every page of the site; "PAGE: ok" for each
  // page that passes.
  std::string AxeReport(const std::string& site) {
    std::string pages;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.At(site))) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".html") continue;
      std::string page = Folder.Read(site + "/" + name);
      // At the end of the body, so that the page's elements exist when the added script looks for
      // the search box. A page without the closing tag would make insert throw.
      page.insert(page.rfind("</body>"),
                  "<script src=\"file://" + std::string(AXE_SCRIPT) + "\"></script>\n" + AxeRun);
      // The copy stays in the site's folder, where the page's relative addresses still hold.
      Folder.Write(site + "/axe-" + name, page);
      // Builds the inside of a JavaScript array, such as
      // "site/axe-index.html","site/axe-keys.html", with paths relative to axe.html.
      pages += (pages.empty() ? "" : ",") + std::string("\"") + site + "/axe-" + name + "\"";
    }
    std::string visitor = AxeVisitor;
    // Replaces the five letters of the first PAGES, the one in the assignment.
    visitor.replace(visitor.find("PAGES"), 5, "[" + pages + "]");
    Folder.Write("axe.html", visitor);
    // The 60000 ms cover the visitor's longest wait, 600 times 50 ms or 30000 ms.
    const auto end = Chromium({"--allow-file-access-from-files", "--virtual-time-budget=60000",
                               "--dump-dom", Url("axe.html")});
    // ASSERT would not compile here, as it returns nothing from a function that must return a
    // string.
    EXPECT_EQ(end.ExitCode, 0) << end.Errors;
    return Report(end.Output);
  }

  static std::string AllPass(const std::string& report) {
    std::string passing;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
      // Keeps the page and replaces the verdict: "site/axe-keys.html: color-contrast a" becomes
      // "site/axe-keys.html: ok". A line without ": " gets ": ok" added and so can never match,
      // which makes an empty or missing report fail too.
      passing += line.substr(0, line.find(": ")) + ": ok\n";
    }
    return passing;
  }
};

TEST_F(SiteAccessibilityTest, EveryPageOfTheExamplePassesAxe) {
  if (!std::filesystem::exists(AXE_SCRIPT)) GTEST_SKIP() << "axe-core is not installed";
  // AllPass ends its last line with a line break, which the report itself lacks.
  const std::string report = AxeReport("site") + "\n";
  // The order in which the folder lists its pages does not matter, since the expected text is made
  // from the report.
  EXPECT_EQ(report, AllPass(report));
  // The comparison cannot tell that a page is absent from the report, so one is looked for by
  // name.
  EXPECT_NE(report.find("site/axe-keys.html: ok"), std::string::npos) << report;
}

// In English, and with references that lead nowhere and a topic without a
// number.
TEST_F(SiteAccessibilityTest, PagesWithReferencesThatLeadNowherePassAxeInEnglish) {
  if (!std::filesystem::exists(AXE_SCRIPT)) GTEST_SKIP() << "axe-core is not installed";
  const auto compiled = testing_support::CompileWithGlosa(
      ".topic Start\r\nSee {Nowhere}, {Gone:Later} and {Next}.\r\n  F1  {fixed:Nowhere}\r\n\r\n"
      ".topic Next\r\nBack to {Start}.\r\n",
      "rough");
  HelpFile file = ParseHelpFile("rough.hlp", compiled.HelpFile);
  file.Names = ParseUnit("rough.pas", compiled.Unit).Names;
  // Changed in the parsed file, after the compiler has done its work, so the export meets a target
  // that did not come from the source.
  file.Topics[0].References[1].Target = 99;
  // The choice is not tied to the file or to the fixture, so it must come before the export and be
  // undone after it, or later tests would run in English. A failed export returns only from
  // Export, and the language is still set back.
  ChooseTextLanguage(TextLanguage::English);
  Export(file, "rough");
  ChooseTextLanguage(TextLanguage::French);
  // Makes sure the pages really are in English before they are checked.
  ASSERT_NE(Folder.Read("rough/start.html").find("<html lang=\"en\">"), std::string::npos);
  const std::string report = AxeReport("rough") + "\n";
  EXPECT_EQ(report, AllPass(report));
  EXPECT_NE(report.find("rough/axe-start.html: ok"), std::string::npos) << report;
}

}  // namespace
}  // namespace glosaview
