/*
 * Runs reports through Diagnostics against an in-memory host and compares what comes out with the
 * exact text expected, for the console, GNU and JSON layouts and for a listener. The fixture's
 * Diagnostics refers to the source name and the line count, so a test steers a report by changing
 * them before it is made. A fatal error ends the run, so it is made inside RunEndOf, which hands
 * back the exit code and lets the test go on. Further tests call GnuReportLine, PlaceInLine and
 * JsonReports directly, with no Diagnostics.
 */
#include "glosa/diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "glosa/diagnostics/gnu_report.h"
#include "glosa/diagnostics/json_reports.h"
#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

// In code page 850, \x82 is é. The literal is split after it because the e that follows is a hex
// digit and would be read as part of the escape.
const std::string Prompt =
    "Appuyer sur Entr\x82"
    "e...\r\n";

// Reports whose text is their one argument.
constexpr ErrorMessage<std::string_view> Failed{"test-error", "%s", "%s"};
constexpr WarningMessage<std::string_view> Noted{"test-warning", "%s", "%s"};
// A report whose French text is in code page 850, with a file's name.
constexpr ErrorMessage<SystemText, std::string_view> Missing{
    "test-missing", "%s r\x82serv\x82 \x85 %s", "%s kept for %s"};

class DiagnosticsTest : public testing::Test {
 protected:
  // The count is followed, not copied, so a test can move Line between two reports.
  DiagnosticsTest() { Report.FollowLineCount(Line); }

  int FatalErrorExitCode(std::string_view message) {
    return testing_support::RunEndOf([&] { Report.FatalError(Failed, message); }).ExitCode;
  }

  MemoryHost Host;
  std::string SourceName = "DEMO.TXT";
  LineNumber Line = 0;
  // Declared after Host and SourceName, from which it is built: members are initialized in the
  // order of their declaration.
  Diagnostics Report{Host, SourceName};
};

TEST_F(DiagnosticsTest, ErrorAfterALineShowsTheLineThenAnEmptyLineThenThePrompt) {
  Line = 12;
  // The empty line stands for the Enter key, which the error waits for after its prompt.
  Host.QueueInputLine("");
  EXPECT_EQ(FatalErrorExitCode("TOPIC attendu"), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT(12): TOPIC attendu\r\n\r\n" + Prompt);
}

TEST_F(DiagnosticsTest, ErrorBeforeAnyLineHasNoNumberAndNoEmptyLine) {
  EXPECT_EQ(FatalErrorExitCode("Fichier DEMO.TXT introuvable."), 1);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT Fichier DEMO.TXT introuvable.\r\n" + Prompt);
}

TEST_F(DiagnosticsTest, FatalErrorWaitsForOneLineOfInput) {
  Line = 1;
  Host.QueueInputLine("first");
  Host.QueueInputLine("second");
  FatalErrorExitCode("x");
  EXPECT_EQ(Host.ReadInputLine(), "second");
}

TEST_F(DiagnosticsTest, WarningsGoOnAndFollowEachOtherWithoutALineNumber) {
  Report.Warning(Noted, "one");
  // A count of 0 or below gives no number, and such a warning gets no line end, so the next one
  // starts right behind it. At 130 both the number and the line end appear.
  Line = -2;
  Report.Warning(Noted, "two");
  Line = 130;
  Report.Warning(Noted, "three");
  EXPECT_EQ(Host.Output(),
            "Attention: DEMO.TXT oneAttention: DEMO.TXT two"
            "Attention: DEMO.TXT(130): three\r\n");
}

// Whatever line the source is at, and whatever was printed before it.
TEST_F(DiagnosticsTest, AWarningAboutAFileNamesNoLineAndHasALineOfItsOwn) {
  Line = 130;
  Report.FileWarning(Noted, "one");
  Report.FileWarning(Noted, "two");
  Line = 0;
  Report.Warning(Noted, "before any line");
  // The warning before this one left its line open, so the report about the file has to end that
  // line first. The two at the top began on a fresh line and needed no extra line end.
  Report.FileWarning(Noted, "three");
  EXPECT_EQ(Host.Output(),
            "Attention: DEMO.TXT one\r\n"
            "Attention: DEMO.TXT two\r\n"
            "Attention: DEMO.TXT before any line\r\n"
            "Attention: DEMO.TXT three\r\n");
}

TEST_F(DiagnosticsTest, ReportReadsTheSourceNameWhenItIsMade) {
  SourceName = "LATER.TXT";
  Line = 4;
  Report.Warning(Noted, "w");
  EXPECT_EQ(Host.Output(), "Attention: LATER.TXT(4): w\r\n");
}

// Cut, a long report would lose its end and its line end.
TEST_F(DiagnosticsTest, LongReportIsShownWhole) {
  Line = 1;
  const std::string message(300, 'm');
  Report.Warning(Noted, message);
  EXPECT_EQ(Host.Output(), "Attention: DEMO.TXT(1): " + message + "\r\n");
}

TEST_F(DiagnosticsTest, CtrlCAtTheWaitEndsTheRunWith255) {
  Line = 1;
  // The expected output already holds the report, the empty line and the whole prompt, so the
  // fourth console call is the wait for input.
  Host.InterruptAtConsoleCall(4);
  EXPECT_EQ(FatalErrorExitCode("x"), InterruptExitCode);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT(1): x\r\n\r\n" + Prompt);
}

// The layouts for other programs: GCC's lines and one JSON document, in
// UTF-8, where the file's name is the one on the disk and stands as it is.
TEST_F(DiagnosticsTest, OtherProgramsGetThePlaceTheKindAndUtf8) {
  Report.ChooseLayout(MessageLayout::Gnu);
  Report.NameSourceOnDisk("doc/d\xC3\xA9mo.txt");
  Line = 12;
  Report.WarningAt({4, 7}, Noted,
                   "Entr\x82"
                   "e");
  // Although the count stands at 12, a report given no place names the file alone in this layout;
  // the fatal error below does the same.
  Report.Warning(Noted, "nowhere");
  EXPECT_EQ(FatalErrorExitCode("x"), 1);
  EXPECT_EQ(Host.Errors(),
            "doc/d\xC3\xA9mo.txt:4:7: warning: Entr\xC3\xA9"
            "e\n"
            "doc/d\xC3\xA9mo.txt: warning: nowhere\n"
            "doc/d\xC3\xA9mo.txt: error: x\n");
  // Reports in this layout go to the error output, and the fatal error leaves no prompt on the
  // console.
  EXPECT_EQ(Host.Output(), "");
}

TEST_F(DiagnosticsTest, TheJsonDocumentComesAtTheEndWithEveryReport) {
  Report.ChooseLayout(MessageLayout::Json);
  Report.ChooseLanguage(Language::English);
  Report.NameSourceOnDisk("DEMO.TXT");
  Report.WarningAt({4, 0}, Noted, "w");
  Line = 9;
  // The line comes from the count, 9, and the column stays 3 in the document, not the display
  // column 17 that two tabs would give. The SystemText argument is already UTF-8 and passes
  // unchanged, while the second argument is converted from code page 850.
  testing_support::RunEndOf([&] {
    Report.FatalErrorAt(Report.AtColumn("\t\t", 3), Missing, "\xC3\xA9.hlp", "\x82t\x82");
  });
  EXPECT_EQ(Host.Output(), "");
  // Nothing is written until this call, not even by the fatal error, so that the output is one
  // document.
  EXPECT_TRUE(Report.FinishReports());
  EXPECT_EQ(nlohmann::json::parse(Host.Output()), nlohmann::json::parse(R"({"reports": [
      {"severity": "warning", "id": "test-warning", "file": "DEMO.TXT", "line": 4,
       "column": null, "text": "w"},
      {"severity": "error", "id": "test-missing", "file": "DEMO.TXT", "line": 9, "column": 3,
       "text": "\u00e9.hlp kept for \u00e9t\u00e9"}]})"));
  // Parsing ignores the space around a document, so the line end is checked on the raw text.
  EXPECT_TRUE(Host.Output().ends_with("}\n"));
  EXPECT_EQ(Host.Errors(), "");
}

TEST_F(DiagnosticsTest, EnglishOnTheConsoleToo) {
  Report.ChooseLanguage(Language::English);
  Line = 2;
  Host.QueueInputLine("");
  testing_support::RunEndOf([&] { Report.FatalError(Missing, "A.HLP", "B"); });
  EXPECT_EQ(Host.Output(), "Error: DEMO.TXT(2): A.HLP kept for B\r\n\r\nPress Enter...\r\n");
}

struct GnuCase {
  std::optional<std::string_view> File;
  SourcePlace Place;
  Severity Level;
  const char* Line;
};

// A third number in a place is what the display column adds to the column: {3, 2, 7} is shown as
// 3:9. Without a file the line and column are dropped too, since they would point nowhere.
TEST(GnuReportLineTest, NamesAsMuchOfThePlaceAsIsKnown) {
  const GnuCase cases[] = {
      {"a.txt", {3, 14}, Severity::Error, "a.txt:3:14: error: t\n"},
      {"a.txt", {3, 0}, Severity::Warning, "a.txt:3: warning: t\n"},
      {"a.txt", {3, 2, 7}, Severity::Warning, "a.txt:3:9: warning: t\n"},
      {"a.txt", {0, 0}, Severity::Error, "a.txt: error: t\n"},
      {std::nullopt, {3, 14}, Severity::Error, "glosa: error: t\n"},
  };
  for (const GnuCase& c : cases) EXPECT_EQ(GnuReportLine(c.File, c.Place, c.Level, "t"), c.Line);
}

struct ColumnCase {
  std::string_view Text;
  int32_t Column;
  int32_t DisplayColumn;
};

// A tab goes on to the next multiple of 8, every other character takes one
// column, past the text too.
TEST(PlaceInLineTest, CountsTheDisplayColumnAsGccDoes) {
  // In "abcdefgh\tx" the eight letters fill columns 1 to 8 and the tab 9 to 16, so x, the tenth
  // character, is shown at 17. In "\t" column 4 lies past the text: the tab fills 1 to 8, and
  // columns 2, 3 and 4 become 9, 10 and 11. Column 0, no known column, stays 0.
  const ColumnCase cases[] = {
      {"abc", 3, 3},
      {"\x82t\x82 {x}", 5, 5},
      {"\tx", 1, 1},
      {"\tx", 2, 9},
      {"a\tx", 3, 9},
      {"abcdefg\tx", 9, 9},
      {"abcdefgh\tx", 10, 17},
      {"\t\tx", 3, 17},
      {"\x08\x08\t{", 4, 9},
      {"\t", 4, 11},
      {"ab", 0, 0},
  };
  for (const ColumnCase& c : cases) {
    const SourcePlace place = PlaceInLine(7, c.Text, c.Column);
    EXPECT_EQ(place.Line, 7);
    EXPECT_EQ(place.Column, c.Column) << c.Text;
    EXPECT_EQ(place.DisplayColumn(), c.DisplayColumn) << c.Text << " " << c.Column;
  }
}

// Out of memory, the document still parses and says why it is short.
TEST(JsonReportsTest, WithoutTheHeapTheDocumentHoldsTheRuntimesReport) {
  // 256 bytes is the smallest buffer that RuntimeFailureDocument accepts.
  char buffer[256];
  const std::string_view document =
      JsonReports::RuntimeFailureDocument("Runtime error 203 at heap.", buffer, sizeof buffer);
  const nlohmann::json parsed = nlohmann::json::parse(document);
  EXPECT_EQ(parsed["reports"][0]["id"], "runtime-error");
  EXPECT_EQ(parsed["reports"][0]["text"], "Runtime error 203 at heap.");
  EXPECT_TRUE(document.ends_with("\n"));
}

// Bytes of a file's name that are no UTF-8 cannot stop the document.
TEST(JsonReportsTest, AFileNameThatIsNoUtf8IsReplacedWhereItIsNot) {
  JsonReports reports;
  // A lone \x82 is a continuation byte and no valid UTF-8, so each of the two becomes U+FFFD,
  // while the t between them stays.
  reports.Add(messages::InternalError, "\x82t\x82.txt", {1, 1}, "x");
  EXPECT_EQ(nlohmann::json::parse(reports.Document())["reports"][0]["file"],
            "\xEF\xBF\xBDt\xEF\xBF\xBD.txt");
}

}  // namespace
}  // namespace glosa

namespace glosa {
namespace {

class Listened : public ReportListener {
 public:
  // Flattens a report to "id line:column text", so that one comparison of the list checks kinds,
  // places, texts and order. The text is copied into a string of the listener's own, which does
  // not depend on the view after the call.
  void Take(const MessageKind& kind, SourcePlace place, std::string_view text) override {
    Reports.push_back(std::string(kind.Id) + " " + std::to_string(place.Line) + ":" +
                      std::to_string(place.Column) + " " + std::string(text));
  }
  std::vector<std::string> Reports;
};

// A listener takes every report as it comes, in UTF-8 and the language
// asked for, at the current line where the report names none; the console
// gets nothing, and an error neither prompts nor waits.
TEST(ReportListenerTest, TakesEveryReportAndTheConsoleNone) {
  MemoryHost host;
  const std::string name = "DEMO.TXT";
  Diagnostics report(host, name);
  LineNumber line = 4;
  report.FollowLineCount(line);
  Listened listener;
  report.ListenWith(listener);
  report.Warning(Noted, "caf\x82");
  report.WarningAt({2, 7}, Noted, "at");
  report.ChooseLanguage(Language::English);
  EXPECT_EQ(testing_support::RunEndOf([&] {
              // AtColumn joins the current line, 4, to the column asked for, which gives 4:3 even
              // though the text of the line is empty.
              report.FatalErrorAt(report.AtColumn("", 3), Missing, "x", "y");
            }).ExitCode,
            1);
  EXPECT_EQ(listener.Reports,
            (std::vector<std::string>{"test-warning 4:0 caf\xC3\xA9", "test-warning 2:7 at",
                                      "test-missing 4:3 x kept for y"}));
  EXPECT_EQ(host.Output(), "");
}

}  // namespace
}  // namespace glosa
