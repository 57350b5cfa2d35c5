/*
 * Drives a program inside a private tmux server by running the tmux command once per action. Tmux
 * puts the session's socket in front of the arguments, and the other methods build on it to send
 * keys, resize or capture the screen. Shows and ShowsExactly capture again and again through
 * Eventually, since the program draws in its own time.
 */
#include "testing/tmux_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "testing/child_process.h"

namespace testing_support {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr auto Patience = std::chrono::seconds(5);
constexpr auto Pause = milliseconds(20);
const std::string Window = "test";

// Until the condition holds, or the patience is over.
template <typename Condition>
bool Eventually(Condition condition) {
  // The condition is tried before any sleep, so a screen that is already right costs no pause. The
  // time is checked only between tries, so a slow capture can run past the limit.
  const auto end = steady_clock::now() + Patience;
  while (!condition()) {
    if (steady_clock::now() > end) return false;
    std::this_thread::sleep_for(Pause);
  }
  return true;
}

}  // namespace

TmuxSession::TmuxSession(const std::string& directory, const std::string& command)
    : Socket(directory + "/tmux.socket") {
  // An empty configuration keeps the user's own tmux settings out of the test.
  Tmux({"-f", "/dev/null", "new-session", "-d", "-s", Window, "-x", "80", "-y", "24", "-c",
        directory, "-e", "LC_ALL=C.UTF-8", command});
  Tmux({"set-option", "-t", Window, "remain-on-exit", "on"});
}

TmuxSession::~TmuxSession() {
  Tmux({"kill-server"});
}

std::string TmuxSession::Tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-S", Socket});
  return RunProgram(arguments).Output;
}

void TmuxSession::Keys(std::vector<std::string> keys) const {
  keys.insert(keys.begin(), {"send-keys", "-t", Window});
  Tmux(keys);
}

void TmuxSession::Resize(int columns, int rows) const {
  Tmux({"resize-window", "-t", Window, "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

std::string TmuxSession::Screen(bool withColours) const {
  if (withColours) return Tmux({"capture-pane", "-p", "-e", "-t", Window});
  return Tmux({"capture-pane", "-p", "-t", Window});
}

std::string TmuxSession::Row(int row) const {
  const std::string screen = Screen();
  std::size_t begin = 0;
  // Rows count from 0: in "ab\ncd\n", row 1 begins at 3, just after the first newline, and ends
  // before the one at 5, giving "cd".
  for (int i = 0; i < row && begin != std::string::npos; ++i) begin = screen.find('\n', begin) + 1;
  return screen.substr(begin, screen.find('\n', begin) - begin);
}

std::string TmuxSession::Cursor() const {
  return Tmux({"display-message", "-p", "-t", Window, "#{cursor_x},#{cursor_y},#{cursor_flag}"});
}

bool TmuxSession::Shows(const std::string& text, std::optional<int> row) const {
  if (Eventually(
          [&] { return row ? Row(*row) == text : Screen().find(text) != std::string::npos; })) {
    return true;
  }
  ADD_FAILURE() << "the screen does not show \"" << text << "\":\n" << Screen();
  return false;
}

bool TmuxSession::ShowsExactly(const std::string& screen) const {
  if (Eventually([&] { return Screen(true) == screen; })) return true;
  // Captures afresh, so that a mismatch prints both screens.
  EXPECT_EQ(Screen(true), screen);
  return false;
}

}  // namespace testing_support
