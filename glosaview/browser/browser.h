#ifndef GLOSAVIEW_BROWSER_BROWSER_H
#define GLOSAVIEW_BROWSER_BROWSER_H

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/browser/history.h"
#include "glosaview/browser/key.h"
#include "glosaview/browser/key_table.h"
#include "glosaview/browser/screen_image.h"
#include "glosaview/browser/text_search.h"
#include "glosaview/browser/topic_layout.h"
#include "glosaview/browser/topic_list.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

struct ScreenSize {
  int Columns = 80;
  int Rows = 24;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// What a help window shows besides the file: how the reader leaves it, and
// a text of the program's in place of the keys in the status line.
struct BrowserOptions {
  Closing Leaving = Closing::Quit;
  std::optional<std::u32string> StatusText;
  // r asks for the file anew (see TakeReloadAsk).
  bool Reloads = false;
};

// A help window over a help file, whatever shows it: it takes keys and
// sizes and draws the screen as cells. The window is framed, with the
// topic's name as its title, and a status line under it.
class Browser {
 public:
  Browser(const HelpFile& file, std::size_t topic, ScreenSize size, BrowserOptions options = {});

  // Acts on one key; false once the reader has asked to quit (F1, the Help
  // key, quits from anywhere).
  bool Handle(const Key& key);
  // Says something in the status line until the next key.
  void Note(std::u32string message);
  // Whether the reader has asked for the file anew since the last call.
  bool TakeReloadAsk();
  // Shows the file read anew in place of the one shown (which is still
  // there): the same topic, found by its context numbers, the same text at
  // the top where the topic still has it, the same reference chosen where
  // it still has it, the history and the last search on the new file; the
  // status line says so.
  void Replace(const HelpFile& file);
  // A prompt takes the characters typed.
  bool Typing() const;
  // Lays the topic out again for the new size, the same text at the top.
  void Resize(ScreenSize size);
  ScreenImage Draw() const;

  // Where the reader is, as the history would keep it.
  Place Current() const;

 private:
  enum class Mode { Reading, SearchPrompt, GoToPrompt, List };
  struct Search {
    std::u32string Typed;
    std::vector<SearchHit> Hits;
    std::optional<std::size_t> Shown;
  };

  int TextWidth() const;
  int TextHeight() const;
  ScreenArea TextArea() const;
  bool TooSmall() const;
  const Topic& CurrentTopic() const { return Shown; }

  bool HandleReading(const Key& key);
  void Scroll(Command command);
  void HandlePrompt(const Key& key);
  void HandleList(const Key& key);

  // Moving between topics.
  void Show(const Place& place);
  void Visit(std::size_t topic);
  void Relayout();
  void GoBack();
  void GoForward();
  void GoTo(const std::u32string& typed);
  // Where a place of the file shown stands in the file that replaces it.
  std::optional<std::size_t> SameTopicIn(const HelpFile& file, std::size_t topic) const;
  std::optional<std::size_t> SameReferenceIn(const Topic& topic) const;

  // Scrolling and references.
  int LastTop() const;
  void ScrollTo(int line);
  void EnsureVisible(int first, int last);
  void SelectNext(int step);
  void Select(std::size_t reference);
  void FollowSelected();
  void Follow(const Reference& reference);
  void Click(const Key& key);
  std::optional<std::size_t> ReferenceAt(int column, int row) const;
  bool IsBroken(const Reference& reference) const;
  std::u32string Describe(const Reference& reference) const;

  // Searching.
  const TextSearch& Searcher();
  void StartSearch(const std::u32string& typed);
  void NextHit(int step);
  std::size_t HitFromHere(int step) const;
  void ShowHit(std::size_t hit);

  // Drawing.
  void DrawFrame(ScreenImage& image, const std::u32string& title) const;
  void DrawText(ScreenImage& image) const;
  void DrawStatus(ScreenImage& image) const;
  void DrawKeys(ScreenImage& image, const KeyTable& keys) const;
  std::vector<Look> TextLooks() const;

  const HelpFile* File;
  ScreenSize Size;
  BrowserOptions Options;
  Mode CurrentMode = Mode::Reading;
  std::size_t TopicIndex = 0;
  // The topic at TopicIndex, decoded once for as long as it is shown.
  Topic Shown;
  TopicLayout Layout;
  int TopLine = 0;
  std::optional<std::size_t> Selected;
  // The references that show, in the order Tab goes through them.
  std::vector<std::size_t> TabOrder;
  History Trail;
  std::u32string Message;
  std::u32string Input;
  bool ReloadAsked = false;
  // The text at the top when the size began to change: a window made
  // smaller and larger again comes back to it.
  std::optional<int32_t> ResizeAnchor;

  std::unique_ptr<TextSearch> AllTexts;
  std::optional<Search> LastSearch;

  TopicList Topics;
};

}  // namespace glosaview

#endif
