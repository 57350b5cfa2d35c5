// The browser as its users run it: the program in a terminal of tmux's,
// driven by keys sent to it, its screen read back as text.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"
#include "testing/tmux_session.h"

namespace glosaview {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;
using ::testing_support::TmuxSession;

// The bundled example compiled, with its unit, into the folder.
void WriteExample(const ::testing_support::TemporaryDirectory& folder) {
  const auto compiled =
      testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed");
  folder.Write("tinyed.hlp", compiled.HelpFile);
  folder.Write("tinyed.pas", compiled.Unit);
}

TEST(BrowserTmuxTest, OpensFollowsGoesBackSearchesReflowsAndQuits) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  WriteExample(folder);
  // The shell keeps the exit code, for the end.
  const TmuxSession tmux(
      folder.Path().string(),
      std::string(GLOSAVIEW_PROGRAM) + " tinyed.hlp; echo $? >code && mv code exit-code");

  // Open: the first topic in its frame, the keys below.
  ASSERT_TRUE(tmux.Shows("Quitter"));
  EXPECT_TRUE(tmux.Shows(
      "╔══════════════════════════════════ Contents ══════════════════════════════════╗", 0));
  EXPECT_TRUE(tmux.Shows(
      " Tab Référence  Entrée Suivre  Alt-← Retour  / Chercher  i Index      q Quitter", 23));

  // Follow the first reference, and come back by Alt-Left and by Backspace.
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows("Référence vers Introduction (contexte 3)"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("═ Introduction ═"));
  EXPECT_TRUE(tmux.Shows(
      "║ Tinyed edits one plain text file at a time, up to 64 KB, in a window that    ║", 1));
  tmux.Keys({"M-Left"});
  ASSERT_TRUE(tmux.Shows("═ Contents ═"));
  tmux.Keys({"M-Right"});
  ASSERT_TRUE(tmux.Shows("═ Introduction ═"));
  tmux.Keys({"BSpace"});
  ASSERT_TRUE(tmux.Shows("═ Contents ═"));

  // Search all topics; n goes to the next hit, in another topic.
  tmux.Keys({"/"});
  tmux.Keys({"-l", "block"});
  ASSERT_TRUE(tmux.Shows("Chercher: block"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("«block»: occurrence 1 sur 6"));
  tmux.Keys({"n"});
  ASSERT_TRUE(tmux.Shows("«block»: occurrence 2 sur 6"));
  EXPECT_TRUE(tmux.Shows(
      "╔══════════════════════════════════ EditMenu ══════════════════════════════════╗", 0));

  // A narrower window: the text is reflowed at once, the same at the top.
  tmux.Resize(50, 12);
  ASSERT_TRUE(tmux.Shows("╔═══════════════════ EditMenu ═══════════════════╗"));
  EXPECT_TRUE(tmux.Shows("║ The Edit menu works on the block that is       ║", 1));
  EXPECT_TRUE(tmux.Shows("║ marked. Cut removes it to the clipboard, Copy  ║", 2));

  // Quit: the program ends well and the terminal shows what it showed before.
  tmux.Keys({"q"});
  const auto end = steady_clock::now() + std::chrono::seconds(5);
  while (!folder.Has("exit-code") && steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(20));
  }
  EXPECT_EQ(folder.Read("exit-code"), "0\n");
  EXPECT_EQ(tmux.Screen().find("EditMenu"), std::string::npos) << tmux.Screen();
}

// The help file replaced on disk, as GLOSA puts a new one in place: the
// browser shows the new text at once, at the same topic; a file that
// cannot be read leaves the old one shown and says why.
TEST(BrowserTmuxTest, ShowsTheHelpFileReplacedOnDiskAtTheSameTopic) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  const std::string source = testing_support::ExampleSource();
  const auto compiled = testing_support::CompileWithGlosa(source, "tinyed");
  folder.Write("tinyed.hlp", compiled.HelpFile);
  folder.Write("tinyed.pas", compiled.Unit);
  const TmuxSession tmux(folder.Path().string(),
                         std::string(GLOSAVIEW_PROGRAM) + " tinyed.hlp Keys");
  ASSERT_TRUE(tmux.Shows("║ Keys that work everywhere in the editor: "));
  const auto replace = [&](const std::string& contents) {
    folder.Write(".tinyed.hlp.new", contents);
    std::filesystem::rename(folder.At(".tinyed.hlp.new"), folder.At("tinyed.hlp"));
  };

  std::string edited = source;
  edited.replace(edited.find("Keys that work everywhere"), 25, "Keys that work in every window");
  // A longer topic before it, so that its place in the file moves.
  edited.replace(edited.find("a small text editor"), 7, "a small and quick");
  replace(testing_support::CompileWithGlosa(edited, "tinyed").HelpFile);
  ASSERT_TRUE(tmux.Shows("║ Keys that work in every window in the editor: "));
  EXPECT_TRUE(tmux.Shows(" Fichier d'aide relu", 23));
  EXPECT_TRUE(tmux.Shows(
      "╔════════════════════════════════════ Keys ════════════════════════════════════╗", 0));

  replace("ZKQW");
  ASSERT_TRUE(tmux.Shows("Fichier d'aide non relu: tinyed.hlp, octet 0: fichier de 4 octets"));
  EXPECT_TRUE(tmux.Shows("║ Keys that work in every window in the editor: "));
  tmux.Keys({"q"});
}

// --lang=en reaches the window: its keys, its messages and its prompts.
TEST(BrowserTmuxTest, SpeaksEnglishOnRequest) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  WriteExample(folder);
  const TmuxSession tmux(folder.Path().string(),
                         std::string(GLOSAVIEW_PROGRAM) + " --lang=en tinyed.hlp");
  ASSERT_TRUE(tmux.Shows(
      " Tab Reference  Enter Follow  Alt-← Back  / Search  i Index  g Go to     q Quit", 23));
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows(" Reference to Introduction (context 3)", 23));
  tmux.Keys({"/"});
  tmux.Keys({"-l", "block"});
  ASSERT_TRUE(tmux.Shows(" Search: block", 23));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("«block»: hit 1 of 6"));
  tmux.Keys({"q"});
}

// In a terminal without cursor addressing the shell's next line stays
// clean: one line says why, and the exit code is 1.
TEST(BrowserTmuxTest, RefusesADumbTerminalBeforeDrawing) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  folder.Write(
      "tinyed.hlp",
      testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed").HelpFile);
  const TmuxSession tmux(folder.Path().string(), "TERM=dumb " + std::string(GLOSAVIEW_PROGRAM) +
                                                     " tinyed.hlp; echo \"rc=$?\"; sleep 60");
  ASSERT_TRUE(tmux.Shows("rc=1"));
  EXPECT_TRUE(tmux.Shows("Erreur: tinyed.hlp: le terminal «dumb» ne sait pas placer le curseur"));
  EXPECT_EQ(tmux.Screen().find("Quitter"), std::string::npos) << tmux.Screen();
}

}  // namespace
}  // namespace glosaview
