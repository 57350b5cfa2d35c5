#ifndef TESTING_TMUX_SESSION_H
#define TESTING_TMUX_SESSION_H

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// A tmux server of the test's own, with one window of 80 x 24 in UTF-8
// running the command in the directory; its window stays when the
// command ends. Keys are sent to it and its screen read back as text.
class TmuxSession {
 public:
  TmuxSession(const std::string& directory, const std::string& command);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  std::string Tmux(std::vector<std::string> arguments) const;
  // Names as tmux send-keys takes them ("Tab", "M-Left"), or "-l" and text.
  void Keys(std::vector<std::string> keys) const;
  void Resize(int columns, int rows) const;
  // The screen as text, or with its colours as escapes.
  std::string Screen(bool withColours = false) const;
  std::string Row(int row) const;
  // Where the cursor stands and whether it shows: "column,row,shown".
  std::string Cursor() const;
  // Until the screen shows text (the row whole, when one is given), as
  // the program may be drawing still; the test fails after a few seconds.
  bool Shows(const std::string& text, std::optional<int> row = std::nullopt) const;
  // Until the screen, colours and all, is the one given.
  bool ShowsExactly(const std::string& screen) const;

 private:
  std::string Socket;
};

}  // namespace testing_support

#endif
