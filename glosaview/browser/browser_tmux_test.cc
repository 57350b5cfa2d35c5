// The browser as its users run it: the program in a terminal of tmux's,
// driven by keys sent to it, its screen read back as text.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "glosaview/reader/compiled_help_testing.h"
#include "testing/child_process.h"
#include "testing/find_on_path.h"
#include "testing/temporary_directory.h"

namespace glosaview {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// A tmux server of the test's own, with one window running the program.
class TmuxSession {
 public:
  TmuxSession(const std::string& directory, const std::string& command)
      : Socket(directory + "/tmux.socket") {
    Tmux({"-f", "/dev/null", "new-session", "-d", "-s", "view", "-x", "80", "-y", "24", "-c",
          directory, "-e", "LC_ALL=C.UTF-8", command});
    Tmux({"set-option", "-t", "view", "remain-on-exit", "on"});
  }
  ~TmuxSession() { Tmux({"kill-server"}); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Tmux(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"tmux", "-S", Socket});
    return ::testing_support::RunProgram(arguments).Output;
  }
  void Keys(std::vector<std::string> keys) const {
    keys.insert(keys.begin(), {"send-keys", "-t", "view"});
    Tmux(keys);
  }
  std::string Screen() const { return Tmux({"capture-pane", "-p", "-t", "view"}); }
  std::string Row(int row) const {
    const std::string screen = Screen();
    std::size_t begin = 0;
    for (int i = 0; i < row && begin != std::string::npos; ++i)
      begin = screen.find('\n', begin) + 1;
    return screen.substr(begin, screen.find('\n', begin) - begin);
  }
  // Until the screen shows text (on the given row), as the program may be
  // drawing still; the test fails after a few seconds.
  bool Shows(const std::string& text, std::optional<int> row = std::nullopt) const {
    const auto end = steady_clock::now() + std::chrono::seconds(5);
    while (row ? Row(*row) != text : Screen().find(text) == std::string::npos) {
      if (steady_clock::now() > end) {
        ADD_FAILURE() << "the screen does not show \"" << text << "\":\n" << Screen();
        return false;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
  }

 private:
  std::string Socket;
};

TEST(BrowserTmuxTest, OpensFollowsGoesBackSearchesReflowsAndQuits) {
  if (!::testing_support::FindOnPath("tmux")) GTEST_SKIP() << "tmux is not installed";
  ::testing_support::TemporaryDirectory folder;
  const auto compiled =
      testing_support::CompileWithGlosa(testing_support::ExampleSource(), "tinyed");
  folder.Write("tinyed.hlp", compiled.HelpFile);
  folder.Write("tinyed.pas", compiled.Unit);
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
  tmux.Tmux({"resize-window", "-t", "view", "-x", "50", "-y", "12"});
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

}  // namespace
}  // namespace glosaview
