#include "glosa/diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/halt.h"
#include "glosa/host/memory_host.h"
#include "testing/expect_run_ends.h"

namespace glosa {
namespace {

const std::string Prompt =
    "Appuyer sur Entr\x82"
    "e...\r\n";

// Reports whose text is their one argument.
constexpr ErrorMessage<std::string_view> Failed{"test-error", "%s", "%s"};
constexpr WarningMessage<std::string_view> Noted{"test-warning", "%s", "%s"};

class DiagnosticsTest : public testing::Test {
 protected:
  DiagnosticsTest() { Report.FollowLineCount(Line); }

  int FatalErrorExitCode(std::string_view message) {
    return testing_support::RunEndOf([&] { Report.FatalError(Failed, message); }).ExitCode;
  }

  MemoryHost Host;
  std::string SourceName = "DEMO.TXT";
  LineNumber Line = 0;
  Diagnostics Report{Host, SourceName};
};

TEST_F(DiagnosticsTest, ErrorAfterALineShowsTheLineThenAnEmptyLineThenThePrompt) {
  Line = 12;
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

// Each on a line of its own, also without a line number.
TEST_F(DiagnosticsTest, WarningsGoOnAndFollowEachOtherWithoutALineNumber) {
  Report.Warning(Noted, "one");
  Line = -2;
  Report.Warning(Noted, "two");
  Line = 130;
  Report.Warning(Noted, "three");
  EXPECT_EQ(Host.Output(),
            "Attention: DEMO.TXT one\r\nAttention: DEMO.TXT two\r\n"
            "Attention: DEMO.TXT(130): three\r\n");
}

// Whatever line the source is at, and whatever was printed before it.
TEST_F(DiagnosticsTest, AWarningAboutAFileNamesNoLineAndHasALineOfItsOwn) {
  Line = 130;
  Report.FileWarning(Noted, "one");
  Report.FileWarning(Noted, "two");
  Line = 0;
  Report.Warning(Noted, "before any line");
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
  Host.InterruptAtConsoleCall(4);
  EXPECT_EQ(FatalErrorExitCode("x"), InterruptExitCode);
  EXPECT_EQ(Host.Output(), "Erreur: DEMO.TXT(1): x\r\n\r\n" + Prompt);
}

}  // namespace
}  // namespace glosa
