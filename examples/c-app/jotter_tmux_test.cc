// Jotter as a program outside the project gets it: built by its own
// Makefile with glosa and libglosahelp as cmake --install puts them in a
// prefix, then run in a terminal of tmux's, where its F1 opens the help of
// the screen it is on, over that screen.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"
#include "testing/tmux_session.h"

namespace {

using testing_support::RunProgram;

// What Jotter needs of the project, installed under prefix.
void Install(const std::string& prefix) {
  for (const char* component : {"glosa", "libglosahelp1", "libglosahelp-dev"}) {
    const auto end = RunProgram({CMAKE_COMMAND, "--install", BUILD_DIRECTORY, "--prefix", prefix,
                                 "--component", component});
    ASSERT_EQ(end.ExitCode, 0) << end.Output;
  }
}

std::string Libraries(const std::string& prefix) {
  return prefix + "/" + LIBRARY_DIRECTORY;
}

// The installed example, built where it stands by its Makefile, with the
// installed glosa and glosahelp.pc; warnings are errors.
void Build(const std::string& prefix, const std::string& folder) {
  std::filesystem::copy(prefix + "/share/doc/glosa/examples/c-app", folder);
  const std::string compiler = C_COMPILER;
  const std::string sanitizers = SANITIZER_FLAGS;
  const auto end = RunProgram({"make", "-C", folder, "CC=" + compiler,
                               "CFLAGS=-std=c99 -Wall -Wextra -Wpedantic -Werror " + sanitizers,
                               "LDFLAGS=" + sanitizers, "GLOSA=" + prefix + "/bin/glosa",
                               "PKG_CONFIG_PATH=" + Libraries(prefix) + "/pkgconfig"});
  ASSERT_EQ(end.ExitCode, 0) << end.Output;
}

void AwaitFile(const testing_support::TemporaryDirectory& folder, const std::string& name) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!folder.Has(name) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

TEST(JotterTmuxTest, HelpOfEachScreenOverItAndTheScreenGivenBack) {
  if (!testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  const testing_support::TemporaryDirectory folder;
  const std::string prefix = folder.At("usr");
  ASSERT_NO_FATAL_FAILURE(Install(prefix));
  ASSERT_NO_FATAL_FAILURE(Build(prefix, folder.At("jotter")));
  folder.Write("notes.txt", "Shopping\nbread and milk\nCall the plumber about the sink\n");
  // The shell keeps the exit code, for the end.
  const testing_support::TmuxSession tmux(
      folder.Path().string(), "LD_LIBRARY_PATH=" + Libraries(prefix) +
                                  " jotter/jotter notes.txt; echo $? >code && mv code exit-code");
  ASSERT_TRUE(tmux.Shows("bread and milk"));

  // The second screen, the File menu: its help, in English as Jotter asks,
  // a reference followed and back, and Esc gives the menu back as it was,
  // cursor and all.
  tmux.Keys({"F10"});
  ASSERT_TRUE(tmux.Shows("│ Save"));
  const std::string menu = tmux.Screen(true);
  const std::string menuCursor = tmux.Cursor();
  tmux.Keys({"F1"});
  ASSERT_TRUE(tmux.Shows(" FileMenu "));
  EXPECT_TRUE(tmux.Shows("The File menu works on the notes as a whole."));
  EXPECT_TRUE(tmux.Shows("Esc Close"));
  tmux.Keys({"Tab"});
  ASSERT_TRUE(tmux.Shows("Reference to EditMenu (context 30)"));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("The Edit menu works on the line of the cursor"));
  tmux.Keys({"BSpace"});
  ASSERT_TRUE(tmux.Shows("The File menu works on the notes as a whole."));
  tmux.Keys({"Escape"});
  EXPECT_TRUE(tmux.ShowsExactly(menu));
  EXPECT_EQ(tmux.Cursor(), menuCursor);

  // Jotter reads its keys again as it did: Right opens the Edit menu, and
  // Find... its dialog.
  tmux.Keys({"Right"});
  ASSERT_TRUE(tmux.Shows("│ Find..."));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("Enter Find   Esc Cancel   F1 Help"));
  tmux.Keys({"-l", "plum"});
  ASSERT_TRUE(tmux.Shows("Find: plum "));

  // The dialog's help by the program's other help key, which closes it too;
  // the text typed goes on into the field.
  const std::string dialog = tmux.Screen(true);
  const std::string dialogCursor = tmux.Cursor();
  tmux.Keys({"C-g"});
  ASSERT_TRUE(tmux.Shows(" FindDialog "));
  tmux.Keys({"C-g"});
  EXPECT_TRUE(tmux.ShowsExactly(dialog));
  EXPECT_EQ(tmux.Cursor(), dialogCursor);
  tmux.Keys({"-l", "ber"});
  ASSERT_TRUE(tmux.Shows("Find: plumber "));
  tmux.Keys({"Enter"});
  ASSERT_TRUE(tmux.Shows("Ln 3, Col 10"));

  tmux.Keys({"C-q"});
  AwaitFile(folder, "exit-code");
  EXPECT_EQ(folder.Read("exit-code"), "0\n");
}

}  // namespace
