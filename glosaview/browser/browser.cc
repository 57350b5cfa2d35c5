/*
 * Holds what one reader sees of a help file and turns it into screen images, without doing any
 * terminal input or output itself. Handle sends a key to the current mode, whose handlers move the
 * state: the topic, its layout, the top line, the chosen reference, the trail and the last search.
 * Draw builds a complete image from that state and changes nothing. Places are kept as text
 * offsets and turned into lines through Layout, so Relayout has to run after a change of topic or
 * width and before any scrolling.
 */
#include "glosaview/browser/browser.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

#include "glosa/helpfile/help_format.h"
#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/search_fold.h"
#include "glosaview/browser/window_title.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

// The frame takes a column on each side and a blank keeps the text off it;
// the title row, the bottom row and the status line take three rows.
constexpr int TextColumn = 2;
constexpr int TextRow = 1;
// At the least size, 12 by 4, the text still gets 12 - 2 * 2 = 8 columns and 4 - 3 = 1 row. Below
// it Draw writes just a message.
constexpr int MinColumns = 12;
constexpr int MinRows = 4;
constexpr int WheelStep = 3;
constexpr std::size_t MaxInput = 200;
constexpr int KeyGap = 2;

// Takes off blanks but not tabs: "  9 " becomes "9", and a text of blanks alone becomes empty.
std::u32string Trimmed(const std::u32string& text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

// Hits ordered as the file holds them, to find the one nearest a place.
bool HitBefore(const SearchHit& hit, std::size_t topic, int32_t offset) {
  // A hit exactly at the offset is not before it, so a search from a place can find a hit that
  // starts right there.
  return hit.Topic < topic || (hit.Topic == topic && hit.Offset < offset);
}

// The 1 is the blank between key and action. It must agree with WriteLabel, since DrawKeys
// reserves room by this width.
int LabelWidth(const KeyBinding& binding) {
  return static_cast<int>(binding.KeyLabel.size() + 1 + binding.ActionLabel.size());
}

// A key of the status line and its action; the cells written.
int WriteLabel(ScreenImage& image, int column, int row, const KeyBinding& binding) {
  const int key = image.Write(column, row, binding.KeyLabel, Look::StatusKey, image.Columns());
  return key + 1 +
         image.Write(column + key + 1, row, binding.ActionLabel, Look::Status, image.Columns());
}

}  // namespace

// Just the file's address is kept, so the file must live as long as the browser, or until Replace
// has returned.
Browser::Browser(const HelpFile& file, std::size_t topic, ScreenSize size, BrowserOptions options)
    : File(&file), Size(size), Options(std::move(options)), Topics(file) {
  Show(Place{topic, 0, std::nullopt});
}

// At least 1 even on a tiny screen, because the topic is laid out whatever the size. A screen of
// 80 columns gives 76, one of 24 rows gives 21.
int Browser::TextWidth() const {
  return std::max(Size.Columns - 2 * TextColumn, 1);
}

int Browser::TextHeight() const {
  return std::max(Size.Rows - 3, 1);
}

ScreenArea Browser::TextArea() const {
  return ScreenArea{TextColumn, TextRow, TextWidth(), TextHeight()};
}

bool Browser::TooSmall() const {
  return Size.Columns < MinColumns || Size.Rows < MinRows;
}

// The top is given as the text offset where its line starts, not as a line number, which would
// mean another text at another width.
Place Browser::Current() const {
  const int32_t top = Layout.Lines.empty() ? 0 : Layout.Lines[TopLine].Start;
  return Place{TopicIndex, top, Selected};
}

// The old message goes before the key is handled, so a message set by a handler lasts until the
// next key. Any key also ends a series of resizes. The answer is false when the browser is to be
// left, which the Help key does in every mode, even at a prompt.
bool Browser::Handle(const Key& key) {
  Message.clear();
  ResizeAnchor.reset();
  if (key.Name == KeyName::Help) return false;
  switch (CurrentMode) {
    case Mode::Reading:
      return HandleReading(key);
    case Mode::SearchPrompt:
    case Mode::GoToPrompt:
      HandlePrompt(key);
      return true;
    case Mode::List:
      HandleList(key);
      return true;
  }
  return true;
}

void Browser::Note(std::u32string message) {
  Message = std::move(message);
}

// Reading the request clears it, so one key press leads to one reload.
bool Browser::TakeReloadAsk() {
  return std::exchange(ReloadAsked, false);
}

// The new file's counterparts are worked out while File still points to the old one, which must
// therefore be alive during the call. The new file must then outlive its use here in the same way.
void Browser::Replace(const HelpFile& file) {
  const Place here = Current();
  const std::optional<std::size_t> topic = SameTopicIn(file, TopicIndex);
  const std::optional<std::size_t> reference =
      topic ? SameReferenceIn(file.Topics[*topic]) : std::nullopt;
  const std::u32string left = WindowTitle(*File, TopicIndex);
  // A place whose topic is gone maps to nothing. The others keep their old offset and reference
  // index, which Show brings into range when they are visited.
  Trail.Remap([&](const Place& place) -> std::optional<Place> {
    const std::optional<std::size_t> mapped = SameTopicIn(file, place.Topic);
    if (!mapped) return std::nullopt;
    return Place{*mapped, place.Top, place.Selected};
  });
  File = &file;
  Topics = TopicList(file);
  // Built from the old file's text; it must go before the search below is run again.
  AllTexts.reset();
  if (LastSearch) {
    const std::optional<std::string> key = SearchKey(LastSearch->Typed);
    LastSearch->Hits = key ? Searcher().Find(*key) : std::vector<SearchHit>{};
    // An index into the old hits, which says nothing about the new ones.
    LastSearch->Shown.reset();
  }
  Show(topic ? Place{*topic, here.Top, reference} : Place{});
  // The list is a new object and has to be opened again. An open prompt stays open, with what has
  // been typed.
  if (CurrentMode == Mode::List && !Topics.Open(TopicIndex, TextArea())) {
    CurrentMode = Mode::Reading;
  }
  // Set after Show, so that it replaces a note Show may have left.
  Message = topic ? browser_texts::Reloaded() : browser_texts::ReloadedWithout(left);
}

// The topic of the lowest of its context numbers that the new file has; a
// topic without any keeps its place in the file, while the file has it.
std::optional<std::size_t> Browser::SameTopicIn(const HelpFile& file, std::size_t topic) const {
  // Context numbers are compared because a topic's index can shift when topics are added or
  // removed before it.
  const std::span<const uint16_t> contexts = File->Topics.ContextsOf(topic);
  if (contexts.empty()) {
    if (topic < file.Topics.size()) return topic;
    return std::nullopt;
  }
  for (const uint16_t context : contexts) {
    if (const std::optional<std::size_t> found = TopicOfContext(file, context)) return found;
  }
  return std::nullopt;
}

// The reference of the topic that leads where the chosen one led with the
// same text; of several, the nearest in order.
std::optional<std::size_t> Browser::SameReferenceIn(const Topic& topic) const {
  if (!Selected) return std::nullopt;
  const auto shown = [](const std::string& text, const Reference& reference) {
    return std::pair(reference.Target,
                     std::string_view(text).substr(reference.Offset - 1u, reference.Length));
  };
  // The pairs compared below hold views into these two strings, so both must stay alive to the end
  // of the loop.
  const std::string before = TopicText(CurrentTopic());
  const std::string after = TopicText(topic);
  const auto chosen = shown(before, CurrentTopic().References[*Selected]);
  // The smaller is taken from the larger, as an unsigned difference would otherwise wrap.
  const auto distance = [this](std::size_t at) {
    return at > *Selected ? at - *Selected : *Selected - at;
  };
  std::optional<std::size_t> nearest;
  for (std::size_t index = 0; index < topic.References.size(); ++index) {
    if (shown(after, topic.References[index]) != chosen) continue;
    // On a tie the earlier one stays: with reference 3 chosen and matches at 1 and 5, the answer
    // is 1.
    if (!nearest || distance(index) < distance(*nearest)) nearest = index;
  }
  return nearest;
}

bool Browser::Typing() const {
  return CurrentMode == Mode::SearchPrompt || CurrentMode == Mode::GoToPrompt;
}

void Browser::Resize(ScreenSize size) {
  // Kept from the first of several resizes until the next key. Taking the top anew each time would
  // round it to a line start again and again, and the text would drift away from where the reader
  // was.
  if (!ResizeAnchor) ResizeAnchor = Current().Top;
  Size = size;
  // LineOf below must look in the layout for the new width, and the layout takes its width from
  // Size.
  Relayout();
  ScrollTo(Layout.LineOf(*ResizeAnchor));
  if (CurrentMode == Mode::List) Topics.Resize(TextArea());
}

// False is answered for Quit alone; a key without a command is ignored. Commands not listed here
// are left to Scroll.
bool Browser::HandleReading(const Key& key) {
  const std::optional<Command> command = CommandOf(ReadingKeys(Options.Leaving), key);
  if (!command) return true;
  switch (*command) {
    case Command::Quit:
      return false;
    case Command::Search:
      CurrentMode = Mode::SearchPrompt;
      Input.clear();
      break;
    case Command::GoTo:
      CurrentMode = Mode::GoToPrompt;
      Input.clear();
      break;
    case Command::List:
      // The mode changes just when the list could be opened; otherwise the reader stays in the
      // topic.
      if (Topics.Open(TopicIndex, TextArea())) CurrentMode = Mode::List;
      break;
    case Command::NextHit:
      NextHit(1);
      break;
    case Command::PreviousHit:
      NextHit(-1);
      break;
    case Command::NextReference:
      SelectNext(1);
      break;
    case Command::PreviousReference:
      SelectNext(-1);
      break;
    case Command::Follow:
      FollowSelected();
      break;
    case Command::Back:
      GoBack();
      break;
    case Command::Forward:
      GoForward();
      break;
    case Command::Reload:
      // Merely noted here, and left for the caller to pick up through TakeReloadAsk. Where
      // reloading is not offered the flag stays false.
      ReloadAsked = Options.Reloads;
      break;
    case Command::Click:
      Click(key);
      break;
    default:
      Scroll(*command);
      break;
  }
  return true;
}

void Browser::Scroll(Command command) {
  // One line less than the window, so that a line of the old page stays in sight: 21 rows move by
  // 20. The cases below need no check at the ends, as ScrollTo clamps.
  const int page = std::max(TextHeight() - 1, 1);
  switch (command) {
    case Command::LineUp:
      return ScrollTo(TopLine - 1);
    case Command::LineDown:
      return ScrollTo(TopLine + 1);
    case Command::PageUp:
      return ScrollTo(TopLine - page);
    case Command::PageDown:
      return ScrollTo(TopLine + page);
    case Command::Top:
      return ScrollTo(0);
    case Command::Bottom:
      return ScrollTo(LastTop());
    case Command::WheelUp:
      return ScrollTo(TopLine - WheelStep);
    case Command::WheelDown:
      return ScrollTo(TopLine + WheelStep);
    default:
      return;
  }
}

void Browser::HandleList(const Key& key) {
  switch (Topics.Handle(key)) {
    case TopicList::Outcome::Stay:
      return;
    case TopicList::Outcome::Close:
      CurrentMode = Mode::Reading;
      return;
    case TopicList::Outcome::OpenChosen:
      CurrentMode = Mode::Reading;
      // Goes through Visit, so the topic read before the list was opened is on the trail.
      Visit(Topics.ChosenTopic());
      return;
  }
}

void Browser::HandlePrompt(const Key& key) {
  switch (key.Name) {
    case KeyName::Character:
      // Characters past the limit are dropped without a message.
      if (IsTypedCharacter(key.Character) && Input.size() < MaxInput) Input += key.Character;
      break;
    case KeyName::Backspace:
      if (!Input.empty()) Input.pop_back();
      break;
    case KeyName::Escape:
      CurrentMode = Mode::Reading;
      break;
    case KeyName::Enter: {
      // Remembered first, because the next line overwrites the mode that tells the two prompts
      // apart.
      const bool searching = CurrentMode == Mode::SearchPrompt;
      CurrentMode = Mode::Reading;
      if (searching) {
        StartSearch(Input);
      } else {
        GoTo(Input);
      }
      break;
    }
    default:
      break;
  }
}

// Topics.

void Browser::Show(const Place& place) {
  // An index past the end gives the last topic. The file must have at least one topic, since
  // size() - 1 wraps at zero.
  TopicIndex = std::min(place.Topic, File->Topics.size() - 1);
  Shown = File->Topics[TopicIndex];
  // Both the line of place.Top and the limit used by ScrollTo are read from the new layout.
  Relayout();
  if (TopicTextSize(Shown) > glosa::MaxTopicText)
    Note(browser_texts::TopicCut(glosa::MaxTopicText));
  ScrollTo(Layout.LineOf(place.Top));
  Selected = place.Selected;
  // An index left from another state of the topic is dropped here, so that FollowSelected can use
  // Selected without a check.
  if (Selected && *Selected >= CurrentTopic().References.size()) Selected.reset();
}

void Browser::Visit(std::size_t topic) {
  // Current must be read before Show overwrites the topic, the top line and the choice.
  Trail.Leave(Current());
  Show(Place{topic, 0, std::nullopt});
}

// Also rebuilds the order in which references are stepped through: by the line and column of their
// first piece, whatever their order in the topic. Pieces starting at (4, 10), (2, 5) and (2, 1)
// give the order 2, 1, 0. A reference without a piece in the layout is left out, so front() below
// has something to return.
void Browser::Relayout() {
  Layout = LayOutTopic(CurrentTopic(), TextWidth());
  TabOrder.clear();
  for (std::size_t i = 0; i < Layout.References.size(); ++i) {
    if (!Layout.References[i].empty()) TabOrder.push_back(i);
  }
  std::stable_sort(TabOrder.begin(), TabOrder.end(), [this](std::size_t a, std::size_t b) {
    const ReferencePiece& first = Layout.References[a].front();
    const ReferencePiece& second = Layout.References[b].front();
    return std::tie(first.Line, first.Column) < std::tie(second.Line, second.Column);
  });
}

void Browser::GoBack() {
  if (const std::optional<Place> back = Trail.Back(Current())) {
    Show(*back);
  } else {
    Message = browser_texts::NothingBack();
  }
}

void Browser::GoForward() {
  if (const std::optional<Place> forward = Trail.Forward(Current())) {
    Show(*forward);
  } else {
    Message = browser_texts::NothingForward();
  }
}

// Blanks alone close the prompt and change nothing. The file's names are in code page 850, so a
// text that cannot be written in it gets the same answer as an unknown name.
void Browser::GoTo(const std::u32string& typed) {
  const std::u32string wanted = Trimmed(typed);
  if (wanted.empty()) return;
  const std::optional<std::string> cp850 = Cp850Text(wanted);
  const std::optional<std::size_t> topic =
      cp850 ? TopicOfNumberOrName(*File, *cp850) : std::nullopt;
  if (topic) {
    Visit(*topic);
  } else {
    Message = browser_texts::NoTopicNamed(wanted);
  }
}

// Scrolling and references.

int Browser::LastTop() const {
  // With 30 lines and 21 rows the last top is 9; a topic that fits gives 0.
  return std::max(static_cast<int>(Layout.Lines.size()) - TextHeight(), 0);
}

void Browser::ScrollTo(int line) {
  TopLine = std::clamp(line, 0, LastTop());
}

void Browser::EnsureVisible(int first, int last) {
  if (last >= TopLine + TextHeight()) ScrollTo(last - TextHeight() + 1);
  if (first < TopLine) ScrollTo(first);
}

// Step is 1 or -1 and goes round at the ends. A chosen reference that is not in TabOrder counts as
// none chosen, and the search then starts from what the window shows.
void Browser::SelectNext(int step) {
  if (TabOrder.empty()) {
    Message = browser_texts::NoReferences();
    return;
  }
  const auto count = static_cast<long>(TabOrder.size());
  const auto at =
      Selected ? std::find(TabOrder.begin(), TabOrder.end(), *Selected) : TabOrder.end();
  long next = 0;
  if (at != TabOrder.end()) {
    // Adding count keeps the remainder from being negative: from 0 back by 1 among 4 gives 3.
    next = ((at - TabOrder.begin()) + step + count) % count;
  } else if (step > 0) {
    // The first that shows, or comes after what shows.
    auto firstLine = [this](std::size_t reference) {
      return Layout.References[reference].front().Line;
    };
    const auto found = std::find_if(TabOrder.begin(), TabOrder.end(),
                                    [&](std::size_t r) { return firstLine(r) >= TopLine; });
    next = found == TabOrder.end() ? 0 : found - TabOrder.begin();
  } else {
    // Going back, the last reference that starts above the window's lower edge is taken, be it in
    // the window or before it; if there is none, the last of all.
    const auto found = std::find_if(TabOrder.rbegin(), TabOrder.rend(), [this](std::size_t r) {
      return Layout.References[r].front().Line < TopLine + TextHeight();
    });
    // Turns the distance from the reverse end into a forward index: a match at rbegin gives count
    // - 1.
    next = found == TabOrder.rend() ? count - 1 : TabOrder.rend() - found - 1;
  }
  Select(TabOrder[static_cast<std::size_t>(next)]);
}

void Browser::Select(std::size_t reference) {
  Selected = reference;
  const std::vector<ReferencePiece>& pieces = Layout.References[reference];
  if (!pieces.empty()) EnsureVisible(pieces.front().Line, pieces.back().Line);
  Message = Describe(CurrentTopic().References[reference]);
}

void Browser::FollowSelected() {
  if (TabOrder.empty()) {
    Message = browser_texts::NoReferences();
  } else if (!Selected) {
    Message = browser_texts::NoneSelected();
  } else {
    Follow(CurrentTopic().References[*Selected]);
  }
}

// A broken reference changes just the message; the view and the trail stay as they are. The
// unresolved mark is tested first, so it is not looked up as a context number.
void Browser::Follow(const Reference& reference) {
  if (reference.Target == UnresolvedContext) {
    Message = browser_texts::FollowedBrokenUndefined();
  } else if (const std::optional<std::size_t> topic = TopicOfContext(*File, reference.Target)) {
    Visit(*topic);
  } else {
    Message = browser_texts::FollowedBrokenNoTopic(reference.Target);
  }
}

// A click chooses a reference; a second click on it, or a double click,
// follows it.
void Browser::Click(const Key& key) {
  const std::optional<std::size_t> reference = ReferenceAt(key.Column, key.Row);
  if (!reference) return;
  if (key.Name != KeyName::DoubleClick && Selected != reference) return Select(*reference);
  // Chosen too, so that the way back comes to it.
  Selected = reference;
  Follow(CurrentTopic().References[*reference]);
}

std::optional<std::size_t> Browser::ReferenceAt(int column, int row) const {
  const int line = TopLine + row - TextRow;
  const int at = column - TextColumn;
  if (row < TextRow || row >= TextRow + TextHeight() || at < 0 || at >= TextWidth()) {
    return std::nullopt;
  }
  for (std::size_t reference = 0; reference < Layout.References.size(); ++reference) {
    for (const ReferencePiece& piece : Layout.References[reference]) {
      if (piece.Line == line && at >= piece.Column && at < piece.Column + piece.Length) {
        return reference;
      }
    }
  }
  return std::nullopt;
}

// Uses the same two tests as Follow and Describe; they must agree, or a reference drawn as whole
// would turn out to lead nowhere.
bool Browser::IsBroken(const Reference& reference) const {
  return reference.Target == UnresolvedContext || !TopicOfContext(*File, reference.Target);
}

std::u32string Browser::Describe(const Reference& reference) const {
  if (reference.Target == UnresolvedContext) return browser_texts::BrokenUndefined();
  if (!TopicOfContext(*File, reference.Target))
    return browser_texts::BrokenNoTopic(reference.Target);
  const std::vector<std::string>& names = NamesOf(*File, reference.Target);
  if (names.empty()) return browser_texts::ReferenceToContext(reference.Target);
  return browser_texts::ReferenceTo(names.front(), reference.Target);
}

// Searching.

const TextSearch& Browser::Searcher() {
  // Built at the first search and kept for the later ones, until Replace drops it.
  if (!AllTexts) AllTexts = std::make_unique<TextSearch>(*File);
  return *AllTexts;
}

void Browser::StartSearch(const std::u32string& typed) {
  if (typed.empty()) return;
  const std::optional<std::string> key = SearchKey(typed);
  // Stored even when nothing is found, so that NextHit can name the text that was missed. A text
  // without a search key simply has no hits.
  LastSearch = Search{typed, key ? Searcher().Find(*key) : std::vector<SearchHit>{}, std::nullopt};
  if (LastSearch->Hits.empty()) {
    Message = browser_texts::NotFound(typed);
    return;
  }
  ShowHit(HitFromHere(1));
}

void Browser::NextHit(int step) {
  if (!LastSearch) {
    Message = browser_texts::NoSearch();
    return;
  }
  const std::vector<SearchHit>& hits = LastSearch->Hits;
  if (hits.empty()) {
    Message = browser_texts::NotFound(LastSearch->Typed);
    return;
  }
  const std::optional<std::size_t> shown = LastSearch->Shown;
  if (shown && hits[*shown].Topic == TopicIndex) {
    // The step is cast to unsigned, where -1 wraps, but the sum wraps back: from hit 0 of 5, 0 + 5
    // - 1 gives 4.
    ShowHit((*shown + hits.size() + static_cast<std::size_t>(step)) % hits.size());
  } else {
    ShowHit(HitFromHere(step));
  }
}

// The first hit from the window's top on, or the last one before it; the
// search goes round the file.
std::size_t Browser::HitFromHere(int step) const {
  // There must be at least one hit. With 3 hits that all lie before the window's top, the index is
  // 3: forward goes round to 0, backward takes 2.
  const std::vector<SearchHit>& hits = LastSearch->Hits;
  const int32_t top = Current().Top;
  const auto after = std::partition_point(hits.begin(), hits.end(), [&](const SearchHit& hit) {
    return HitBefore(hit, TopicIndex, top);
  });
  const auto index = static_cast<std::size_t>(after - hits.begin());
  if (step > 0) return index == hits.size() ? 0 : index;
  return index == 0 ? hits.size() - 1 : index - 1;
}

void Browser::ShowHit(std::size_t hit) {
  const SearchHit& found = LastSearch->Hits[hit];
  LastSearch->Shown = hit;
  // A hit in the topic on screen adds nothing to the trail. Visit has to come before LineOf, which
  // needs the layout of the hit's topic.
  if (found.Topic != TopicIndex) Visit(found.Topic);
  EnsureVisible(Layout.LineOf(found.Offset), Layout.LineOf(found.Offset + found.Length - 1));
  Message = browser_texts::HitOf(LastSearch->Typed, hit + 1, LastSearch->Hits.size());
}

// Drawing.

ScreenImage Browser::Draw() const {
  ScreenImage image(Size.Columns, Size.Rows, Look::Text);
  // The drawing below counts on the least size, for instance when it takes 4 columns off for the
  // title.
  if (TooSmall()) {
    image.Write(0, 0, browser_texts::TooSmall(), Look::Status, Size.Columns);
    return image;
  }
  if (CurrentMode == Mode::List) {
    DrawFrame(image, browser_texts::ListTitle());
    Topics.Draw(image);
  } else {
    DrawFrame(image, WindowTitle(*File, TopicIndex));
    DrawText(image);
  }
  DrawStatus(image);
  return image;
}

void Browser::DrawFrame(ScreenImage& image, const std::u32string& title) const {
  // With 80 by 24 the frame reaches from 0 to column 79 and row 22, leaving row 23 to the status
  // line.
  const int right = Size.Columns - 1;
  const int bottom = Size.Rows - 2;
  image.Put(0, 0, U'╔', Look::Frame);
  image.Fill(1, 0, right - 1, U'═', Look::Frame);
  image.Put(right, 0, U'╗', Look::Frame);
  for (int row = 1; row < bottom; ++row) {
    image.Put(0, row, U'║', Look::Frame);
    image.Put(right, row, U'║', Look::Frame);
  }
  image.Put(0, bottom, U'╚', Look::Frame);
  image.Fill(1, bottom, right - 1, U'═', Look::Frame);
  image.Put(right, bottom, U'╝', Look::Frame);

  const std::u32string shown = U" " + title + U" ";
  // Cut so that a corner and a piece of the line remain on each side. A title of 14 cells on 80
  // columns takes cells 33 to 46.
  const int width = std::min(static_cast<int>(shown.size()), Size.Columns - 4);
  image.Write((Size.Columns - width) / 2, 0, shown, Look::Title, (Size.Columns + width) / 2);

  const bool listing = CurrentMode == Mode::List;
  const int lines = static_cast<int>(listing ? Topics.Count() : Layout.Lines.size());
  const int top = listing ? static_cast<int>(Topics.FirstShown()) : TopLine;
  if (lines > TextHeight()) {
    const std::u32string where =
        U" " + browser_texts::LinesShown(top + 1, std::min(top + TextHeight(), lines), lines) +
        U" ";
    const int start = std::max(Size.Columns - 2 - static_cast<int>(where.size()), 1);
    image.Write(start, bottom, where, Look::Frame, right);
  }
}

// Each byte of the topic's text with the look of what it belongs to: the
// first reference that covers it, a search hit over that.
std::vector<Look> Browser::TextLooks() const {
  const Topic& topic = CurrentTopic();
  // Offsets run through the paragraphs' texts joined without anything between them, and DrawText
  // uses a cell's offset as index into the result.
  std::size_t length = 0;
  for (const Paragraph& paragraph : topic.Paragraphs) length += paragraph.Text.size();
  std::vector<Look> looks(length, Look::Text);
  auto mark = [&](std::size_t first, std::size_t count, Look look) {
    // A range that runs past the end of the text is cut there.
    const std::size_t end = std::min(first + count, length);
    for (std::size_t at = first; at < end; ++at) looks[at] = look;
  };
  // Goes from the last to the first, as a later mark overwrites an earlier one and the first
  // reference is to win.
  for (std::size_t i = topic.References.size(); i-- > 0;) {
    const Reference& reference = topic.References[i];
    const bool selected = Selected == i;
    const Look look = IsBroken(reference)
                          ? (selected ? Look::SelectedBroken : Look::BrokenReference)
                          : (selected ? Look::SelectedReference : Look::Reference);
    // Reference offsets count from 1, and 0 is taken as the start as well. Hit offsets, below,
    // count from 0.
    mark(reference.Offset == 0 ? 0 : reference.Offset - 1u, reference.Length, look);
  }
  if (LastSearch) {
    // The hits are in file order: only this topic's are looked at.
    const std::vector<SearchHit>& hits = LastSearch->Hits;
    auto first = std::partition_point(
        hits.begin(), hits.end(), [this](const SearchHit& hit) { return hit.Topic < TopicIndex; });
    for (auto hit = first; hit != hits.end() && hit->Topic == TopicIndex; ++hit) {
      const auto index = static_cast<std::size_t>(hit - hits.begin());
      mark(static_cast<std::size_t>(hit->Offset), static_cast<std::size_t>(hit->Length),
           LastSearch->Shown == index ? Look::CurrentHit : Look::Hit);
    }
  }
  return looks;
}

void Browser::DrawText(ScreenImage& image) const {
  const std::vector<Look> looks = TextLooks();
  const int end = std::min(TopLine + TextHeight(), static_cast<int>(Layout.Lines.size()));
  for (int line = TopLine; line < end; ++line) {
    const int row = TextRow + line - TopLine;
    const LayoutLine& shown = Layout.Lines[line];
    for (std::size_t column = 0; column < shown.Cells.size(); ++column) {
      const LayoutCell& cell = shown.Cells[column];
      image.Put(TextColumn + static_cast<int>(column), row, CellGlyph(cell.Byte),
                looks[static_cast<std::size_t>(cell.Offset)]);
    }
    // Put after the cells, so that it replaces whatever stands in the last text column.
    if (shown.Cut) image.Put(TextColumn + TextWidth() - 1, row, CutMark, Look::Mark);
  }
}

// The first that applies is shown: an open prompt, a message, the list's keys, the text given in
// the options, the reading keys.
void Browser::DrawStatus(ScreenImage& image) const {
  const int row = Size.Rows - 1;
  image.Fill(0, row, Size.Columns, U' ', Look::Status);
  if (Typing()) {
    const std::u32string prompt = CurrentMode == Mode::SearchPrompt ? browser_texts::SearchPrompt()
                                                                    : browser_texts::GoToPrompt();
    // The last column is kept free for the cursor: on 80 columns the text ends at 78 at the latest
    // and the cursor at 79.
    const int written = image.Write(1, row, prompt + Input, Look::Status, Size.Columns - 1);
    image.Cursor = ScreenImage::Position{1 + written, row};
    return;
  }
  if (!Message.empty()) {
    image.Write(1, row, Message, Look::Status, Size.Columns);
    return;
  }
  if (CurrentMode == Mode::List) return DrawKeys(image, ListKeys());
  if (Options.StatusText) {
    image.Write(1, row, *Options.StatusText, Look::Status, Size.Columns);
    return;
  }
  DrawKeys(image, ReadingKeys(Options.Leaving));
}

// The keys the table offers: the one that leaves at the right end, the
// others from the left as far as they fit.
void Browser::DrawKeys(ScreenImage& image, const KeyTable& keys) const {
  const int row = Size.Rows - 1;
  // The leaving key is placed first, because the others are measured against where it starts. On
  // 80 columns a label of 9 cells begins at 79 - 9 = 70.
  int leaveAt = Size.Columns - 1;
  for (const KeyBinding& binding : keys) {
    if (binding.Offered != Offer::AtRight) continue;
    leaveAt -= LabelWidth(binding);
    WriteLabel(image, leaveAt, row, binding);
  }
  int column = 1;
  for (const KeyBinding& binding : keys) {
    if (binding.Offered != Offer::WhileRoom) continue;
    // Stops at the first label that does not fit, even if a shorter one follows, so the table's
    // order decides which keys are given up.
    if (column + LabelWidth(binding) + KeyGap > leaveAt) break;
    column += WriteLabel(image, column, row, binding) + KeyGap;
  }
}

}  // namespace glosaview
