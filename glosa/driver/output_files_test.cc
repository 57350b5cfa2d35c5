/*
 * Runs the whole program on an in-memory host that already holds a source and two older outputs,
 * then checks what each name holds afterwards. Outputs that are files are written to temporaries
 * beside them and then swapped in, the unit first and the help file second; a failure part way
 * must bring the earlier files back. Tests make a chosen call fail by its kind and its count
 * within the run, so they depend on the order in which the program makes its calls.
 */
#include "glosa/driver/output_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glosa/driver/demo_files_testing.h"
#include "glosa/driver/run.h"
#include "glosa/host/memory_host.h"

namespace glosa {
namespace {

using demo::Banner;
using demo::Prompt;

// Console text is in code page 850, where é is \x82. The literal is split because the a that
// follows is a hex digit and would be read as part of the escape.
const std::string CreateFailed =
    "Cr\x82"
    "ation impossible ";

TEST(TemporaryNameTest, SitsBesideItsOutputAndSaysWhatItIs) {
  EXPECT_EQ(TemporaryNameOf("DEMO.HLP"), ".DEMO.HLP.glosa-tmp");
  // The dot goes after the last separator, / or \, so the temporary stays in the output's own
  // directory.
  EXPECT_EQ(TemporaryNameOf("doc/out/Demo.pas"), "doc/out/.Demo.pas.glosa-tmp");
  EXPECT_EQ(TemporaryNameOf("OUT\\X.HLP"), "OUT\\.X.HLP.glosa-tmp");
}

// Whole runs over previous outputs: what the run leaves under each name.
class OutputFilesTest : public testing::Test {
 protected:
  OutputFilesTest() {
    // The old contents differ from what the program generates, so a file left alone can be told
    // from one replaced.
    Host.AddFile("DEMO.TXT", demo::Source);
    Host.AddFile("DEMO.HLP", "old help");
    Host.AddFile("DEMO.PAS", "old unit");
  }

  int Run() { return RunGlosa(Host, {"DEMO"}); }

  void ExpectPreviousOutputs() {
    // The whole list of names is compared, so a temporary left behind fails the test too.
    EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT"}));
    EXPECT_EQ(Host.FileContents("DEMO.HLP"), "old help");
    EXPECT_EQ(Host.FileContents("DEMO.PAS"), "old unit");
  }

  void ExpectNewOutputs() {
    EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.HLP", "DEMO.PAS", "DEMO.TXT"}));
    EXPECT_EQ(Host.FileContents("DEMO.HLP"), demo::HelpFile);
    EXPECT_EQ(Host.FileContents("DEMO.PAS"), demo::SymbolUnit);
  }

  MemoryHost Host;
};

TEST_F(OutputFilesTest, BothReplaceThePreviousFilesOnlyOnceBothAreComplete) {
  Host.RecordCalls();
  EXPECT_EQ(Run(), 0);
  ExpectNewOutputs();
  EXPECT_EQ(Host.OpenHandles(), 0);
  // Nothing is put in place before the last output has been closed, and the
  // unit compared with the file it replaces.
  std::vector<std::string> ends;
  for (const MemoryHost::Call& call : Host.CallLog()) {
    if (call.Op == HostOperation::Close || call.Op == HostOperation::Exchange ||
        call.Op == HostOperation::Rename) {
      ends.push_back(std::string(NameOf(call.Op)) + " " + call.File);
    }
  }
  // The unit's temporary is closed twice: after it is written, and after it is read back for the
  // comparison with DEMO.PAS. A swap is logged under the temporary's name.
  EXPECT_EQ(ends, (std::vector<std::string>{
                      "close .DEMO.HLP.glosa-tmp", "close .DEMO.PAS.glosa-tmp", "close DEMO.TXT",
                      "close .DEMO.PAS.glosa-tmp", "close DEMO.PAS", "exchange .DEMO.PAS.glosa-tmp",
                      "exchange .DEMO.HLP.glosa-tmp"}));
}

// Make then rebuilds nothing that uses the unit's constants: only the help
// file takes the place of the previous one.
TEST_F(OutputFilesTest, AUnitOfTheSameBytesIsLeftAsItIsTheHelpFileIsWritten) {
  Host.AddFile("DEMO.PAS", demo::SymbolUnit);
  Host.RecordCalls();
  EXPECT_EQ(Run(), 0);
  ExpectNewOutputs();
  std::vector<std::string> putInPlace;
  for (const MemoryHost::Call& call : Host.CallLog()) {
    if (call.Op == HostOperation::Exchange || call.Op == HostOperation::Rename) {
      putInPlace.push_back(call.File);
    }
  }
  EXPECT_EQ(putInPlace, std::vector<std::string>{".DEMO.HLP.glosa-tmp"});
  EXPECT_EQ(Host.OpenHandles(), 0);
}

TEST_F(OutputFilesTest, APreviousUnitThatCannotBeReadIsReplaced) {
  Host.AddFile("DEMO.PAS", demo::SymbolUnit);
  // The source is opened first, then the previous unit.
  Host.FailCall(HostOperation::Open, 2, HostAccessDenied);
  EXPECT_EQ(Run(), 0);
  ExpectNewOutputs();
  // The old unit has the same bytes as the new one, so two swaps instead of one show that an
  // unreadable file counts as different.
  EXPECT_EQ(Host.Calls(HostOperation::Exchange), 2);
}

TEST_F(OutputFilesTest, AnErrorInTheSourceLeavesThePreviousOutputs) {
  Host.AddFile("DEMO.TXT", ".topic A\r\ntext\r\n.topic A\r\n");
  EXPECT_EQ(Run(), 1);
  ExpectPreviousOutputs();
}

TEST_F(OutputFilesTest, WhatAKilledRunLeftIsRemovedByTheNext) {
  Host.AddFile(".DEMO.HLP.glosa-tmp", "half a help file");
  Host.AddFile(".DEMO.PAS.glosa-tmp", "half a unit");
  EXPECT_EQ(Run(), 0);
  ExpectNewOutputs();
}

TEST_F(OutputFilesTest, ATemporaryOfARunStillGoingIsLeftAlone) {
  Host.AddFile(".DEMO.HLP.glosa-tmp", "another run's help file");
  Host.HoldInOtherRun(".DEMO.HLP.glosa-tmp");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Host.Output(), Banner + "Erreur: DEMO.TXT " + CreateFailed + "DEMO.HLP\r\n" + Prompt);
  EXPECT_EQ(Host.FileContents(".DEMO.HLP.glosa-tmp"), "another run's help file");
  EXPECT_EQ(Host.FileContents("DEMO.HLP"), "old help");
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), "old unit");
}

TEST_F(OutputFilesTest, AFileSystemThatCannotSwapStillGetsBothOutputs) {
  // This error makes the run fall back to another way rather than fail; HostAccessDenied, in the
  // tests below, fails it.
  Host.FailCall(HostOperation::Exchange, 1, HostInvalidFunction);
  EXPECT_EQ(Run(), 0);
  ExpectNewOutputs();
}

TEST_F(OutputFilesTest, ASecondOutputThatCannotTakeItsPlacePutsTheFirstBack) {
  // Swap 1 puts the new unit in place, swap 2, the help file's, is refused, and swap 3 brings the
  // old unit back.
  Host.FailCall(HostOperation::Exchange, 2, HostAccessDenied);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Host.Output(),
            Banner + "Erreur: DEMO.TXT(3): " + CreateFailed + "DEMO.HLP\r\n\r\n" + Prompt);
  ExpectPreviousOutputs();
}

// A new output takes a name that led to no file by a rename.
TEST_F(OutputFilesTest, ASecondOutputThatCannotTakeAFreeNamePutsTheFirstBack) {
  Host.Delete("DEMO.HLP");
  Host.FailCall(HostOperation::Rename, 1, HostAccessDenied);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.PAS", "DEMO.TXT"}));
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), "old unit");
}

// When the way back fails too, the file the unit replaced is the only copy
// of the previous unit: it is kept under its temporary's name.
TEST_F(OutputFilesTest, AFailedWayBackNeverRemovesThePreviousFile) {
  Host.FailCall(HostOperation::Exchange, 2, HostAccessDenied);
  // Swap 3 is the way back. When it fails, DEMO.PAS keeps the new unit and its temporary the old
  // one.
  Host.FailCall(HostOperation::Exchange, 3, HostAccessDenied);
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Host.FileContents("DEMO.HLP"), "old help");
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), demo::SymbolUnit);
  EXPECT_EQ(Host.FileContents(".DEMO.PAS.glosa-tmp"), "old unit");
  EXPECT_FALSE(Host.HasFile(".DEMO.HLP.glosa-tmp"));
}

TEST_F(OutputFilesTest, ADeviceIsWrittenInPlace) {
  Host.AddDevice("DEMO.HLP");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.PAS", "DEMO.TXT"}));
  EXPECT_EQ(Host.FileContents("DEMO.PAS"), demo::SymbolUnit);
}

TEST_F(OutputFilesTest, ADeviceIsNeverRemovedAfterAFailure) {
  Host.AddDevice("DEMO.HLP");
  Host.AddFile("DEMO.TXT", ".topic A\r\n.topics B\r\n");
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(Host.LocateOutput("DEMO.HLP").Kind, FileKind::Other);
  EXPECT_EQ(Host.FileNames(), (std::vector<std::string>{"DEMO.PAS", "DEMO.TXT"}));
}

TEST_F(OutputFilesTest, ANameATemporaryNeedsIsRefusedBeforeAnythingIsTouched) {
  Host.AddFile(".DEMO.HLP.glosa-tmp", demo::Source);
  // The source here bears the name that DEMO.HLP's temporary would take, so writing the help file
  // would destroy it. In the second run the clash is between the unit's name and the temporary of
  // X.HLP.
  EXPECT_EQ(RunGlosa(Host, {".DEMO.HLP.glosa-tmp", "DEMO.HLP"}), 1);
  EXPECT_EQ(RunGlosa(Host, {"DEMO", "X.HLP", ".X.HLP.glosa-tmp"}), 1);
  const std::string reserved =
      " r\x82serv\x82"
      " au fichier temporaire de ";
  // The host gathers the output of both runs, hence the two banners and prompts.
  EXPECT_EQ(Host.Output(), Banner + "Erreur: .DEMO.HLP.glosa-tmp Nom .DEMO.HLP.glosa-tmp" +
                               reserved + "DEMO.HLP.\r\n" + Prompt + Banner +
                               "Erreur: DEMO.TXT Nom .X.HLP.glosa-tmp" + reserved + "X.HLP.\r\n" +
                               Prompt);
  EXPECT_EQ(Host.FileContents(".DEMO.HLP.glosa-tmp"), demo::Source);
  EXPECT_EQ(Host.FileContents("DEMO.HLP"), "old help");
  EXPECT_FALSE(Host.HasFile("X.HLP"));
}

}  // namespace
}  // namespace glosa
