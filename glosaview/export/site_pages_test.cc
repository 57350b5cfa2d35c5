/*
 * Checks the HTML pages, the index, the search data and the file list made from a help file, by
 * comparing exact stretches of markup. The help file comes from compiling a small source in memory
 * and parsing the result. It is built once for all tests, and a test that needs other references
 * or topics changes a copy. Page names are worked out from the same file that goes to the page
 * function, so a changed copy gets its own. Expected texts are French except under the English
 * fixture, which sets French back when its test ends.
 */
#include "glosaview/export/site_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosaview/export/page_names.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/text_language.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

// The topics come from the help file but their names only from the unit that the same run wrote.
// Without the second step Names would stay as the help parser left it, and the pages could not be
// titled and named after Editor or Start.
HelpFile Compiled(std::string_view source) {
  const auto compiled = testing_support::CompileWithGlosa(source, "SAMPLE");
  HelpFile file = ParseHelpFile("doc/SAMPLE.HLP", compiled.HelpFile);
  file.Names = ParseUnit("SAMPLE.PAS", compiled.Unit).Names;
  return file;
}

// References of every kind, the code page, both kinds of paragraph and the
// empty lines before them.
const HelpFile& Sample() {
  // Compiled on the first call and shared by reference from then on, so a test that wants other
  // data has to copy it first.
  static const HelpFile file = [] {
    // The literal is split after \x90 because the d that follows is a hex digit and would be read
    // as part of the escape. Editor=20 gives Writer the next number, 21; Start, without a number
    // of its own, gets 3.
    HelpFile sample = Compiled(
        ".topic Start\r\n"
        "Welcome to the {\x90"
        "diteur:Editor} & <friends>. See {Nowhere} or {Gone:Editor}.\r\n"
        "\r\n"
        "  F1  {Help index:Editor}\r\n"
        "  \"x\"\ty\r\n"
        "\r\n"
        ".topic Editor=20, Writer\r\n"
        "Two empty lines, then a line end:\r\n"
        "\r\n"
        "\r\n"
        "Text\r\n"
        "  fixed\r\n"
        "back to {Start}\r\n");
    // A context number that the index has no topic for.
    sample.Topics[0].References[2].Target = 9;
    return sample;
  }();
  return file;
}

// The text between the first from and the next to. A missing from comes back as "no " and the
// marker, so the failed comparison itself says what the page lacks.
std::string Between(const std::string& page, const std::string& from, const std::string& to) {
  const std::size_t begin = page.find(from);
  if (begin == std::string::npos) return "no " + from;
  const std::size_t end = page.find(to, begin + from.size());
  // When to is missing, end is npos and the length becomes huge; substr then cuts it to the rest
  // of the page, which shows up in the failure.
  return page.substr(begin + from.size(), end - begin - from.size());
}

// The notes on references that lead nowhere stand inside the same div, so they are part of this
// text too.
std::string TextOf(std::size_t topic) {
  return Between(TopicPage(Sample(), PageNames(Sample()), topic), "<div class=\"text\">\n",
                 "</div>\n");
}

TEST(SitePagesTest, ShowsWrappingParagraphsAsTextAndFixedOnesAsTheyStand) {
  // A line end in a wrapping paragraph becomes a blank, while each empty line before a paragraph
  // becomes a <br> at its start: two empty lines before "Text" give two. In a fixed paragraph the
  // line end stays a line end.
  EXPECT_EQ(TextOf(1),
            "<p class=\"wrap\">Two empty lines, then a line end: </p>\n"
            "<p class=\"wrap\"><br><br>Text </p>\n"
            "<pre class=\"fixed\">\n"
            "  fixed\n"
            "</pre>\n"
            "<p class=\"wrap\">back to <a class=\"ref\" href=\"start.html\">Start</a> </p>\n");
}

// Why a reference leads nowhere is told after the text, where everyone sees
// it, and tied to the reference for a screen reader.
TEST(SitePagesTest, LinksReferencesAndSaysWhyOthersLeadNowhere) {
  // A note's number is the place of its reference in the topic, counted from 1, working links
  // included: Editor is the first, so Nowhere gets nowhere-2 and Gone nowhere-3. The two reasons
  // differ because Nowhere was never resolved, while Gone has the number 9 that no topic holds.
  EXPECT_EQ(TextOf(0),
            "<p class=\"wrap\">Welcome to the <a class=\"ref\" href=\"editor.html\">Éditeur</a> "
            "&amp; &lt;friends&gt;. See <span class=\"ref broken\" "
            "aria-describedby=\"nowhere-2\">Nowhere</span> or <span class=\"ref broken\" "
            "aria-describedby=\"nowhere-3\">Gone</span>. </p>\n"
            // The parser drops the first line end after <pre>: the empty
            // line before the paragraph comes after it.
            "<pre class=\"fixed\">\n"
            "\n"
            "  F1  <a class=\"ref\" href=\"editor.html\">Help&nbsp;index</a>\n"
            "  &quot;x&quot;\ty\n"
            "</pre>\n"
            "<aside class=\"nowhere\">\n<h2>Références qui ne mènent nulle part</h2>\n<ul>\n"
            "<li id=\"nowhere-2\"><span class=\"ref broken\">Nowhere</span>: son nom n'a "
            "jamais été défini</li>\n"
            "<li id=\"nowhere-3\"><span class=\"ref broken\">Gone</span>: elle mène au contexte "
            "9, qui n'a pas de topic</li>\n"
            "</ul>\n</aside>\n");
  // The only reference of this topic works, so neither the heading nor an empty list may appear.
  EXPECT_EQ(TextOf(1).find("nowhere"), std::string::npos);
}

// A reference that leads nowhere across two paragraphs has one note, with
// all its text, line end as a blank.
TEST(SitePagesTest, NotesAReferenceOverTwoParagraphsOnce) {
  HelpFile file = Sample();
  Reference& reference = file.Topics[1].References[0];
  // Offsets count from 1 over the whole text of the topic. The first two paragraphs take 34 and 7
  // characters, so "  fixed" starts at 42 and its x is 46. Twelve characters from there end at 57,
  // the blank after "back to".
  reference.Offset = 46;
  reference.Length = 12;
  // This target selects the reason about the undefined name; any other number without a topic
  // would give the one that names the context.
  reference.Target = UnresolvedContext;
  EXPECT_EQ(Between(TopicPage(file, PageNames(file), 1), "<ul>\n", "</ul>"),
            "<li id=\"nowhere-1\"><span class=\"ref broken\">xed back to </span>: son nom n'a "
            "jamais été défini</li>\n");
}

TEST(SitePagesTest, KeepsAReferenceInsideEachParagraphItCovers) {
  HelpFile file = Sample();
  // From "back to " into the fixed paragraph before it.
  Reference& reference = file.Topics[1].References[0];
  // The same stretch as above, 46 to 57, but the target is still Start. The link has to be closed
  // before </pre> and opened again in the next paragraph, since an element cannot reach across two
  // blocks. "Start" itself is left as plain text because its reference was moved away.
  reference.Offset = 46;
  reference.Length = 12;
  EXPECT_EQ(Between(TopicPage(file, PageNames(file), 1), "<pre class=\"fixed\">\n", "</p>"),
            "  fi<a class=\"ref\" href=\"start.html\">xed\n</a></pre>\n"
            "<p class=\"wrap\"><a class=\"ref\" href=\"start.html\">back to </a>Start ");
}

TEST(SitePagesTest, FramesEachPageWithItsTitleTheIndexAndTheNumbers) {
  const std::string page = TopicPage(Sample(), PageNames(Sample()), 1);
  EXPECT_EQ(Between(page, "<title>", "</title>"), "Editor — SAMPLE.HLP");
  EXPECT_EQ(Between(page, "<!DOCTYPE html>\n", "\n"), "<html lang=\"fr\">");
  // Results that come and go are told to a screen reader.
  EXPECT_NE(page.find("<ul id=\"results\" aria-live=\"polite\"></ul>"), std::string::npos);
  EXPECT_EQ(Between(page, "<h1 class=\"title\">", "</h1>"), "Editor");
  // The footer lists all context numbers of the topic, although its title and page name come from
  // the first name alone.
  EXPECT_EQ(Between(page, "<footer class=\"status\">", "</footer>"), "Contextes 20, 21");
  EXPECT_NE(page.find("<header class=\"bar\"><a href=\"index.html\">Index des topics</a>"),
            std::string::npos);
  // The search box shows only when its script runs.
  EXPECT_NE(page.find("<form class=\"search\" id=\"search\" role=\"search\" hidden>"),
            std::string::npos);
  // The script stands last in the body, so the search form and the result list are already there
  // when it runs.
  EXPECT_NE(page.find("<script src=\"search.js\"></script>\n</body>\n</html>\n"),
            std::string::npos);
}

// The chosen language outlives the call that sets it. The destructor runs even when an expectation
// fails, so the tests that expect French don't depend on the order they run in.
class EnglishSitePagesTest : public testing::Test {
 protected:
  EnglishSitePagesTest() { ChooseTextLanguage(TextLanguage::English); }
  ~EnglishSitePagesTest() override { ChooseTextLanguage(TextLanguage::French); }
};

TEST_F(EnglishSitePagesTest, SpeakEnglishWhenAskedTo) {
  // Sample() may have been built under either language: only the texts around the topics change,
  // not the names or the text of the help file.
  const std::string page = TopicPage(Sample(), PageNames(Sample()), 0);
  EXPECT_NE(page.find("<header class=\"bar\"><a href=\"index.html\">Index of topics</a>"),
            std::string::npos);
  EXPECT_NE(page.find("placeholder=\"Search…\" aria-label=\"Search the help\""), std::string::npos);
  EXPECT_NE(page.find("data-none=\"No topic holds this text\""), std::string::npos);
  EXPECT_NE(page.find("<html lang=\"en\">"), std::string::npos);
  EXPECT_NE(page.find("<h2>References that lead nowhere</h2>"), std::string::npos);
  EXPECT_NE(page.find("Nowhere</span>: its name was never defined</li>"), std::string::npos);
  EXPECT_NE(page.find("Gone</span>: it leads to context 9, which has no topic</li>"),
            std::string::npos);
  EXPECT_EQ(Between(TopicPage(Sample(), PageNames(Sample()), 1), "<footer class=\"status\">",
                    "</footer>"),
            "Contexts 20, 21");
  const std::string index = IndexPageOf(Sample(), PageNames(Sample()));
  EXPECT_EQ(Between(index, "<p>", "</p>"), "First topic: <a href=\"start.html\">Start</a>");
  EXPECT_NE(index.find("<h2>By name</h2>"), std::string::npos);
  EXPECT_NE(index.find("<h2>By context number</h2>"), std::string::npos);
  EXPECT_NE(index.find("<th>Context</th><th>Topic</th>"), std::string::npos);
}

TEST(SitePagesTest, IndexesTheTopicsByNameAndByNumber) {
  const std::string index = IndexPageOf(Sample(), PageNames(Sample()));
  // One line for each name, in alphabetical order. Editor and Writer are names of the same topic,
  // so both lead to editor.html, each with its own number.
  EXPECT_EQ(Between(index, "<h2>Par nom</h2>\n", "<h2>"),
            "<ul class=\"names\">\n"
            "<li><a href=\"editor.html\">Editor</a> <span class=\"number\">20</span></li>\n"
            "<li><a href=\"start.html\">Start</a> <span class=\"number\">3</span></li>\n"
            "<li><a href=\"editor.html\">Writer</a> <span class=\"number\">21</span></li>\n"
            "</ul>\n");
  // One row for each context number, in rising order. The row for 21 shows the topic's title,
  // Editor, and not the name Writer that has this number.
  EXPECT_EQ(Between(index, "<tbody>\n", "</tbody>"),
            "<tr><td>3</td><td><a href=\"start.html\">Start</a></td></tr>\n"
            "<tr><td>20</td><td><a href=\"editor.html\">Editor</a></td></tr>\n"
            "<tr><td>21</td><td><a href=\"editor.html\">Editor</a></td></tr>\n");
  EXPECT_EQ(Between(index, "<p>", "</p>"), "Premier topic: <a href=\"start.html\">Start</a>");
}

TEST(SitePagesTest, ListsTopicsWithoutNamesOrNumbersToo) {
  HelpFile file = Sample();
  // Without names a topic is titled and its page named after its first context number.
  file.Names.reset();
  // A copy of the second topic that no context leads to. Offset 99 tells it apart from the
  // original and is what its title shows.
  Topic lost = file.Topics[1];
  lost.Offset = 99;
  lost.Contexts.clear();
  file.Topics.push_back(lost);
  const std::string index = IndexPageOf(file, PageNames(file));
  // Each topic has one line here, so 21 is missing. 3 comes before 20, which a comparison as text
  // would turn round.
  EXPECT_EQ(Between(index, "<h2>Par nom</h2>\n", "<h2>"),
            "<ul class=\"names\">\n"
            "<li><a href=\"context-3.html\">Contexte 3</a></li>\n"
            "<li><a href=\"context-20.html\">Contexte 20</a></li>\n"
            "</ul>\n");
  // With neither name nor number the page is named after the topic's place in the file, counted
  // from 1: index 2 gives topic-3.html.
  EXPECT_EQ(Between(index, "<h2>Topics sans numéro</h2>\n", "</main>"),
            "<ul class=\"names\">\n"
            "<li><a href=\"topic-3.html\">Topic sans numéro (octet 99)</a></li>\n"
            "</ul>\n");
  EXPECT_EQ(Between(TopicPage(file, PageNames(file), 2), "<main", "</h1>"),
            " class=\"window\">\n<h1 class=\"title\">Topic sans numéro (octet 99)");
  // Without context numbers there is nothing for the footer to list, so it is left out entirely.
  EXPECT_EQ(TopicPage(file, PageNames(file), 2).find("<footer"), std::string::npos);
}

TEST(SitePagesTest, GivesTheSearchEveryTopicsTitleAndText) {
  // Each topic is an array of page, title and text. Line ends and tabs become one blank each, so
  // "Gone." is followed by four: its line end, the empty line and the two that indent F1. Quotes
  // are escaped for the script, but & and < stay as they are, since this is no HTML.
  EXPECT_EQ(SearchDataOf(Sample(), PageNames(Sample())),
            "var GlosaTopics = [[\"start.html\",\"Start\",\"Welcome to the Éditeur & <friends>. "
            "See Nowhere or Gone.    F1  Help index   \\\"x\\\" y \"],[\"editor.html\",\"Editor\","
            "\"Two empty lines, then a line end:   Text   fixed back to Start \"]];\n");
}

TEST(SitePagesTest, BuildsEveryFileOfTheSite) {
  std::vector<std::string> names;
  // The comparison covers the order too: the index, the style sheet and the two scripts come
  // first, then the topics in the order of the file.
  for (const SiteFile& file : BuildSite(Sample())) names.push_back(file.Name);
  EXPECT_EQ(names, (std::vector<std::string>{"index.html", "glosa.css", "search.js",
                                             "search-data.js", "start.html", "editor.html"}));
}

}  // namespace
}  // namespace glosaview
