/*
 * Checks AnalyzeSource on small sources written out in the tests. Several tests compare the model
 * with spans worked out by hand, lines and characters counted from 0 and the end not included. One
 * instead runs glosa itself on the same text, in memory, and compares the two lists of reports as
 * strings: GlosaReports reads them from its JSON output and FindingsAsGlosaSays builds them from
 * the model.
 */
#include "lsp/analysis/source_analysis.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"
#include "text/code_page_850.h"

namespace lsp {
namespace {

SourceModel Analyzed(const std::string& text, glosa::Language words = glosa::Language::French) {
  const TextDocument document(text, 1);
  std::optional<SourceModel> model = AnalyzeSource(document, {words, "help.pas"});
  EXPECT_TRUE(model.has_value());
  // A missing model fails the test above without ending it, so an empty one is handed back. The
  // model owns its strings and may outlive the document.
  return model ? std::move(*model) : SourceModel{};
}

// What glosa itself reports of the same text saved as UTF-8, as
// "id line:column text".
std::vector<std::string> GlosaReports(const std::string& text, const char* language) {
  glosa::MemoryHost host;
  host.AddFile("help.txt", text);
  glosa::RunGlosa(host, {"--no-wait", "--messages=json", language, "help.txt"});
  const nlohmann::json document = nlohmann::json::parse(host.Output());
  std::vector<std::string> reports;
  for (const auto& report : document["reports"]) {
    // A missing line or column becomes 0, which no finding can give, since its places are written
    // from 1.
    reports.push_back(report["id"].get<std::string>() + " " +
                      std::to_string(report["line"].is_null() ? 0 : report["line"].get<int>()) +
                      ":" +
                      std::to_string(report["column"].is_null() ? 0 : report["column"].get<int>()) +
                      " " + report["text"].get<std::string>());
  }
  return reports;
}

// The server's findings up to glosa's first error, in the same form: the
// column is the compiler's, from 1, where the finding points at one.
std::vector<std::string> FindingsAsGlosaSays(const SourceModel& model, const std::string& text) {
  const TextDocument document(text, 1);
  std::vector<std::string> findings;
  for (const Finding& found : model.Findings) {
    // glosa stops at its first error, and the wide-line warning comes from the analysis, not from
    // the compiler.
    if (found.AfterError || found.Id == "fixed-line-too-wide") continue;
    findings.push_back(found.Id + " " + std::to_string(found.Place.Line + 1) + ":" +
                       std::to_string(found.Place.Start + 1) + " " + found.Text);
  }
  return findings;
}

TEST(SourceAnalysisTest, FindsTopicsNamesAndReferencesWhereTheyStand) {
  const SourceModel model = Analyzed(
      ".topic Intro\r\n"
      "Welcome. Read {the index:Index} first.\r\n"
      "\r\n"
      ".topic Index=10, Contents\r\n"
      "Back to {Intro}.\r\n");
  ASSERT_EQ(model.Topics.size(), 2u);
  EXPECT_EQ(model.Topics[0].HeaderLine, 0u);
  EXPECT_EQ(model.Topics[0].LastLine, 1u);
  EXPECT_EQ(model.Topics[0].FirstLine, "Welcome. Read the index first.");
  EXPECT_EQ(model.Topics[1].HeaderLine, 3u);
  ASSERT_EQ(model.Definitions.size(), 3u);
  EXPECT_EQ(model.Definitions[1].Written, "Index");
  EXPECT_EQ(model.Definitions[1].Context, 10);
  EXPECT_EQ(model.Definitions[1].Place, (LineSpan{3, 7, 12}));
  EXPECT_EQ(model.Definitions[2].Written, "Contents");
  // Contents gives no number and takes the one after Index's 10.
  EXPECT_EQ(model.Definitions[2].Context, 11);
  ASSERT_EQ(model.References.size(), 2u);
  const Reference& named = model.References[0];
  EXPECT_TRUE(named.Named);
  // The opening brace is at 14 and the closing one at 30, so the end is 31.
  EXPECT_EQ(named.Whole, (LineSpan{1, 14, 31}));
  EXPECT_EQ(named.Shown, (LineSpan{1, 15, 24}));
  EXPECT_EQ(named.Target, (LineSpan{1, 25, 30}));
  EXPECT_EQ(model.Names[named.Name].Definition, std::optional<std::size_t>(1));
  EXPECT_FALSE(model.References[1].Named);
  EXPECT_EQ(model.References[1].Target, model.References[1].Shown);
  EXPECT_EQ(model.ReferenceAt(1, 20), &named);
  EXPECT_EQ(model.ReferenceAt(1, 31), &named);
  EXPECT_EQ(model.ReferenceAt(1, 13), nullptr);
  EXPECT_EQ(model.DefinitionAt(3, 9), &model.Definitions[1]);
  EXPECT_TRUE(model.Findings.empty());
}

// Sources with every kind of report the compiler gives before it stops:
// the server says what glosa says, at the same line and column, in both
// languages.
TEST(SourceAnalysisTest, ReportsWhatGlosaReportsUpToItsFirstError) {
  const std::vector<std::string> sources = {
      ".topic A\r\nSee {B} and {the c:C}.\r\n.topic D\r\n{C}\r\n",
      ".topic A=5\r\n.topic B=5\r\n.topic C, c2\r\n",
      ".topic AbcdefghijklmnopqrstU1, AbcdefghijklmnopqrstU2\r\n",
      ".topic A\r\ntext {unfinished\r\n",
      ".topic A\r\n.topic a\r\n",
      ".topics A\r\n",
      ".topic\r\n",
      ".topic A=12ab\r\n",
      ".topic A=9000\r\n",
      ".topic A\r\n" + std::string(254, 'x') + "\r\n",
      ".topic \xC3\xA9t\xC3\xA9\r\nCaf\xC3\xA9 \xE2\x82\xAC.\r\n",
      "Lost line\r\nkept text\r\n.topic A\r\n",
      ".topic A B, C\r\n{A}\r\n",
  };
  for (const std::string& text : sources) {
    for (const auto& [words, option] : {std::pair(glosa::Language::French, "--lang=fr"),
                                        std::pair(glosa::Language::English, "--lang=en")}) {
      // The texts of the reports are compared too, which is why each source runs in both
      // languages. The source is printed when a case fails.
      EXPECT_EQ(FindingsAsGlosaSays(Analyzed(text, words), text), GlosaReports(text, option))
          << text;
    }
  }
}

TEST(SourceAnalysisTest, GoesOnAfterAnErrorAndMarksWhatComesAfter) {
  const SourceModel model = Analyzed(
      ".topic A\r\n"
      "{broken\r\n"
      "still in A {B}\r\n"
      ".topic B\r\n"
      "{also broken\r\n"
      ".topic C\r\n"
      "{Nowhere}\r\n");
  // The {B} in the third line gives no finding: the analysis resumes at the next header, so that
  // line is skipped.
  ASSERT_EQ(model.Findings.size(), 3u);
  EXPECT_EQ(model.Findings[0].Id, "unfinished-reference");
  EXPECT_FALSE(model.Findings[0].AfterError);
  // An unfinished reference isn't in the model, so the finding marks the brace alone.
  EXPECT_EQ(model.Findings[0].Place, (LineSpan{1, 0, 1}));
  EXPECT_EQ(model.Findings[1].Id, "unfinished-reference");
  EXPECT_TRUE(model.Findings[1].AfterError);
  EXPECT_EQ(model.Findings[1].Place.Line, 4u);
  EXPECT_EQ(model.Findings[2].Id, "unresolved-reference");
  EXPECT_TRUE(model.Findings[2].AfterError);
  // Here the reference was kept, so the finding covers all nine characters of {Nowhere}.
  EXPECT_EQ(model.Findings[2].Place, (LineSpan{6, 0, 9}));
  ASSERT_TRUE(model.Findings[2].Name.has_value());
  EXPECT_EQ(model.Names[*model.Findings[2].Name].Key, "NOWHERE");
  // The topics read after the errors are known, those cut short are not.
  ASSERT_EQ(model.Topics.size(), 1u);
  EXPECT_EQ(model.Definitions[model.Topics[0].Definitions[0]].Written, "C");
}

TEST(SourceAnalysisTest, FindsFixedLinesWiderThanTheViewerChecks) {
  const std::string wide = " " + std::string(78, 'w');
  // The first paragraph's 99 characters draw no warning because it wraps.
  const SourceModel model = Analyzed(".topic A\r\nWrapping " + std::string(90, 'x') + "\r\n\r\n" +
                                     " fixed\r\n" + wide + " {A}\r\n");
  ASSERT_EQ(model.Findings.size(), 1u);
  EXPECT_EQ(model.Findings[0].Id, "fixed-line-too-wide");
  // One blank, 78 letters and the four characters of " {A}" make 83 in the source; without the
  // braces 81 columns show.
  EXPECT_EQ(model.Findings[0].Place, (LineSpan{4, 0, 83}));
  // The empty line before " fixed" counts as the paragraph's first, which makes this the third,
  // but it leaves no entry in FixedLines.
  EXPECT_EQ(model.Findings[0].Text, "paragraphe 2, ligne 3: 81 colonnes, plus que les 78 permises");
  ASSERT_EQ(model.Topics[0].FixedLines.size(), 2u);
  EXPECT_EQ(model.Topics[0].FixedLines[0], (LineSpan{3, 0, 6}));
}

TEST(SourceAnalysisTest, CountsCharactersWhereTheTextIsUtf8) {
  const SourceModel model =
      Analyzed("\xEF\xBB\xBF.topic \xC3\x89t\xC3\xA9\r\n\xC3\xA0 {\xC3\xA9t\xC3\xA9:X}\r\n");
  EXPECT_TRUE(model.ByteOrderMark);
  ASSERT_EQ(model.References.size(), 1u);
  // By characters the brace is at 2, after an accented letter and a blank; by bytes it would be at
  // 3. The shown text takes 3 to 5, the ':' 6 and the target 7.
  EXPECT_EQ(model.References[0].Whole, (LineSpan{1, 2, 9}));
  EXPECT_EQ(model.References[0].Target, (LineSpan{1, 7, 8}));
  ASSERT_EQ(model.Definitions.size(), 1u);
  EXPECT_EQ(model.Definitions[0].Written, "\xC3\x89");
  // The three bytes of the mark are not counted, and the two-byte letter counts as one.
  EXPECT_EQ(model.Definitions[0].Place, (LineSpan{0, 7, 8}));
}

TEST(SourceAnalysisTest, GivesUpWhenCancelled) {
  const TextDocument document(".topic A\r\ntext\r\n", 1);
  // Already set when the compile starts, so the first callback that looks at it ends the run.
  const std::atomic<bool> cancel = true;
  EXPECT_FALSE(AnalyzeSource(document, {}, &cancel).has_value());
}

}  // namespace
}  // namespace lsp
