#include "glosaview/browser/browser.h"

#include <algorithm>
#include <tuple>

#include "glosa/helpfile/help_format.h"
#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/search_fold.h"
#include "text/code_page_850.h"

namespace glosaview {
namespace {

// The frame takes a column on each side and a blank keeps the text off it;
// the title row, the bottom row and the status line take three rows.
constexpr int TextColumn = 2;
constexpr int TextRow = 1;
constexpr int MinColumns = 12;
constexpr int MinRows = 4;
constexpr int WheelStep = 3;
constexpr std::size_t MaxInput = 200;
constexpr char32_t CutMark = U'»';
constexpr int KeyGap = 2;

// The hard blank only keeps words together; on the screen it is a blank.
char32_t GlyphOf(unsigned char byte) {
  return static_cast<char>(byte) == glosa::HardBlank ? U' ' : glosa::Cp850ScreenGlyph(byte);
}

bool IsTyped(char32_t character) {
  return character >= U' ' && character != 0x7F;
}

std::u32string Trimmed(const std::u32string& text) {
  const auto first = text.find_first_not_of(U' ');
  if (first == std::u32string::npos) return {};
  return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

bool AllDigits(const std::u32string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char32_t c) { return c >= U'0' && c <= U'9'; });
}

// Hits ordered as the file holds them, to find the one nearest a place.
bool HitBefore(const SearchHit& hit, std::size_t topic, int32_t offset) {
  return hit.Topic < topic || (hit.Topic == topic && hit.Offset < offset);
}

int HelpWidth(const texts::KeyHelp& help) {
  return static_cast<int>(help.Key.size() + 1 + help.Action.size());
}

// A key of the status line and its action; the cells written.
int WriteHelp(ScreenImage& image, int column, int row, const texts::KeyHelp& help) {
  const int key = image.Write(column, row, help.Key, Look::StatusKey, image.Columns());
  return key + 1 + image.Write(column + key + 1, row, help.Action, Look::Status, image.Columns());
}

}  // namespace

Browser::Browser(const HelpFile& file, std::size_t topic, ScreenSize size)
    : File(file), Size(size) {
  Show(Place{topic, 0, std::nullopt});
}

int Browser::TextWidth() const {
  return std::max(Size.Columns - 2 * TextColumn, 1);
}

int Browser::TextHeight() const {
  return std::max(Size.Rows - 3, 1);
}

bool Browser::TooSmall() const {
  return Size.Columns < MinColumns || Size.Rows < MinRows;
}

Place Browser::Current() const {
  const int32_t top = Layout.Lines.empty() ? 0 : Layout.Lines[TopLine].Start;
  return Place{TopicIndex, top, Selected};
}

bool Browser::Handle(const Key& key) {
  Message.clear();
  ResizeAnchor.reset();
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

void Browser::Resize(ScreenSize size) {
  if (!ResizeAnchor) ResizeAnchor = Current().Top;
  Size = size;
  Relayout();
  ScrollTo(Layout.LineOf(*ResizeAnchor));
  if (CurrentMode == Mode::List) ShowListEntry(ListSelected);
}

bool Browser::HandleReading(const Key& key) {
  switch (key.Name) {
    case KeyName::Character:
      return HandleCharacter(key.Character);
    case KeyName::Escape:
      return false;
    case KeyName::Up:
      ScrollTo(TopLine - 1);
      break;
    case KeyName::Down:
      ScrollTo(TopLine + 1);
      break;
    case KeyName::PageUp:
      ScrollTo(TopLine - std::max(TextHeight() - 1, 1));
      break;
    case KeyName::PageDown:
      ScrollTo(TopLine + std::max(TextHeight() - 1, 1));
      break;
    case KeyName::Home:
      ScrollTo(0);
      break;
    case KeyName::End:
      ScrollTo(LastTop());
      break;
    case KeyName::WheelUp:
      ScrollTo(TopLine - WheelStep);
      break;
    case KeyName::WheelDown:
      ScrollTo(TopLine + WheelStep);
      break;
    case KeyName::Tab:
      SelectNext(1);
      break;
    case KeyName::BackTab:
      SelectNext(-1);
      break;
    case KeyName::Enter:
      FollowSelected();
      break;
    case KeyName::Backspace:
    case KeyName::Back:
      GoBack();
      break;
    case KeyName::Forward:
      GoForward();
      break;
    case KeyName::Click:
    case KeyName::DoubleClick:
      Click(key);
      break;
    case KeyName::Left:
    case KeyName::Right:
      break;
  }
  return true;
}

bool Browser::HandleCharacter(char32_t character) {
  switch (character) {
    case U'q':
    case U'Q':
      return false;
    case U'/':
      CurrentMode = Mode::SearchPrompt;
      Input.clear();
      break;
    case U'g':
    case U'G':
      CurrentMode = Mode::GoToPrompt;
      Input.clear();
      break;
    case U'i':
    case U'I':
      OpenList();
      break;
    case U'n':
      NextHit(1);
      break;
    case U'N':
      NextHit(-1);
      break;
    default:
      break;
  }
  return true;
}

void Browser::HandlePrompt(const Key& key) {
  switch (key.Name) {
    case KeyName::Character:
      if (IsTyped(key.Character) && Input.size() < MaxInput) Input += key.Character;
      break;
    case KeyName::Backspace:
      if (!Input.empty()) Input.pop_back();
      break;
    case KeyName::Escape:
      CurrentMode = Mode::Reading;
      break;
    case KeyName::Enter: {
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
  TopicIndex = std::min(place.Topic, File.Topics.size() - 1);
  Relayout();
  ScrollTo(Layout.LineOf(place.Top));
  Selected = place.Selected;
  if (Selected && *Selected >= CurrentTopic().References.size()) Selected.reset();
}

void Browser::Visit(std::size_t topic) {
  Trail.Leave(Current());
  Show(Place{topic, 0, std::nullopt});
}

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
    Message = texts::NothingBack();
  }
}

void Browser::GoForward() {
  if (const std::optional<Place> forward = Trail.Forward(Current())) {
    Show(*forward);
  } else {
    Message = texts::NothingForward();
  }
}

void Browser::GoTo(const std::u32string& typed) {
  const std::u32string wanted = Trimmed(typed);
  if (wanted.empty()) return;
  if (AllDigits(wanted) && wanted.size() <= 5) {
    const long context = std::stol(std::string(wanted.begin(), wanted.end()));
    const std::optional<std::size_t> topic =
        context > 0xFFFF ? std::nullopt : TopicOfContext(File, static_cast<uint16_t>(context));
    if (topic) {
      Visit(*topic);
    } else {
      Message = texts::NoTopicForContext(context);
    }
    return;
  }
  const std::optional<std::string> name = Cp850Text(wanted);
  const std::optional<uint16_t> context = name ? ContextOfName(File, *name) : std::nullopt;
  const std::optional<std::size_t> topic = context ? TopicOfContext(File, *context) : std::nullopt;
  if (topic) {
    Visit(*topic);
  } else {
    Message = texts::NoTopicNamed(wanted);
  }
}

// Scrolling and references.

int Browser::LastTop() const {
  return std::max(static_cast<int>(Layout.Lines.size()) - TextHeight(), 0);
}

void Browser::ScrollTo(int line) {
  TopLine = std::clamp(line, 0, LastTop());
}

void Browser::EnsureVisible(int first, int last) {
  if (last >= TopLine + TextHeight()) ScrollTo(last - TextHeight() + 1);
  if (first < TopLine) ScrollTo(first);
}

void Browser::SelectNext(int step) {
  if (TabOrder.empty()) {
    Message = texts::NoReferences();
    return;
  }
  const auto count = static_cast<long>(TabOrder.size());
  const auto at =
      Selected ? std::find(TabOrder.begin(), TabOrder.end(), *Selected) : TabOrder.end();
  long next = 0;
  if (at != TabOrder.end()) {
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
    const auto found = std::find_if(TabOrder.rbegin(), TabOrder.rend(), [this](std::size_t r) {
      return Layout.References[r].front().Line < TopLine + TextHeight();
    });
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
    Message = texts::NoReferences();
  } else if (!Selected) {
    Message = texts::NoneSelected();
  } else {
    Follow(CurrentTopic().References[*Selected]);
  }
}

void Browser::Follow(const Reference& reference) {
  if (reference.Target == UnresolvedContext) {
    Message = texts::FollowedBrokenUndefined();
  } else if (const std::optional<std::size_t> topic = TopicOfContext(File, reference.Target)) {
    Visit(*topic);
  } else {
    Message = texts::FollowedBrokenNoTopic(reference.Target);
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

bool Browser::IsBroken(const Reference& reference) const {
  return reference.Target == UnresolvedContext || !TopicOfContext(File, reference.Target);
}

std::u32string Browser::Describe(const Reference& reference) const {
  if (reference.Target == UnresolvedContext) return texts::BrokenUndefined();
  if (!TopicOfContext(File, reference.Target)) return texts::BrokenNoTopic(reference.Target);
  const std::vector<std::string>& names = NamesOf(File, reference.Target);
  if (names.empty()) return texts::ReferenceToContext(reference.Target);
  return texts::ReferenceTo(names.front(), reference.Target);
}

// Searching.

const TextSearch& Browser::Searcher() {
  if (!AllTexts) AllTexts = std::make_unique<TextSearch>(File);
  return *AllTexts;
}

void Browser::StartSearch(const std::u32string& typed) {
  if (typed.empty()) return;
  const std::optional<std::string> key = SearchKey(typed);
  LastSearch = Search{typed, key ? Searcher().Find(*key) : std::vector<SearchHit>{}, std::nullopt};
  if (LastSearch->Hits.empty()) {
    Message = texts::NotFound(typed);
    return;
  }
  ShowHit(HitFromHere(1));
}

void Browser::NextHit(int step) {
  if (!LastSearch) {
    Message = texts::NoSearch();
    return;
  }
  const std::vector<SearchHit>& hits = LastSearch->Hits;
  if (hits.empty()) {
    Message = texts::NotFound(LastSearch->Typed);
    return;
  }
  const std::optional<std::size_t> shown = LastSearch->Shown;
  if (shown && hits[*shown].Topic == TopicIndex) {
    ShowHit((*shown + hits.size() + static_cast<std::size_t>(step)) % hits.size());
  } else {
    ShowHit(HitFromHere(step));
  }
}

// The first hit from the window's top on, or the last one before it; the
// search goes round the file.
std::size_t Browser::HitFromHere(int step) const {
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
  if (found.Topic != TopicIndex) Visit(found.Topic);
  EnsureVisible(Layout.LineOf(found.Offset), Layout.LineOf(found.Offset + found.Length - 1));
  Message = texts::HitOf(LastSearch->Typed, hit + 1, LastSearch->Hits.size());
}

// The list of topics.

void Browser::OpenList() {
  if (Entries.empty()) Entries = ListTopics(File);
  if (Entries.empty()) return;
  CurrentMode = Mode::List;
  ListTyped.clear();
  const auto here = std::find_if(Entries.begin(), Entries.end(),
                                 [this](const TopicEntry& e) { return e.Topic == TopicIndex; });
  ShowListEntry(here == Entries.end() ? 0 : static_cast<std::size_t>(here - Entries.begin()));
}

void Browser::HandleList(const Key& key) {
  const auto page = static_cast<long>(std::max(TextHeight() - 1, 1));
  switch (key.Name) {
    case KeyName::Character:
      TypeInList(key.Character);
      return;
    case KeyName::Backspace:
      if (!ListTyped.empty()) ListTyped.pop_back();
      return;
    case KeyName::Escape:
      CurrentMode = Mode::Reading;
      return;
    case KeyName::Enter:
      CurrentMode = Mode::Reading;
      Visit(Entries[ListSelected].Topic);
      return;
    case KeyName::Up:
      return MoveInList(-1);
    case KeyName::Down:
      return MoveInList(1);
    case KeyName::PageUp:
    case KeyName::WheelUp:
      return MoveInList(-page);
    case KeyName::PageDown:
    case KeyName::WheelDown:
      return MoveInList(page);
    case KeyName::Home:
      return MoveInList(-static_cast<long>(Entries.size()));
    case KeyName::End:
      return MoveInList(static_cast<long>(Entries.size()));
    case KeyName::Click:
    case KeyName::DoubleClick: {
      const long row = key.Row - TextRow;
      if (row < 0 || row >= TextHeight() ||
          ListTop + static_cast<std::size_t>(row) >= Entries.size()) {
        return;
      }
      ShowListEntry(ListTop + static_cast<std::size_t>(row));
      if (key.Name == KeyName::DoubleClick) {
        CurrentMode = Mode::Reading;
        Visit(Entries[ListSelected].Topic);
      }
      return;
    }
    default:
      return;
  }
}

void Browser::MoveInList(long step) {
  ListTyped.clear();
  const long last = static_cast<long>(Entries.size()) - 1;
  ShowListEntry(
      static_cast<std::size_t>(std::clamp(static_cast<long>(ListSelected) + step, 0L, last)));
}

// Letters typed in the list go to the first entry that begins with them.
void Browser::TypeInList(char32_t character) {
  if (!IsTyped(character)) return;
  const std::optional<std::string> key = SearchKey(ListTyped + character);
  if (!key) return;
  const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const TopicEntry& entry) {
    const std::u32string label = EntryLabel(entry);
    const std::optional<std::string> folded = SearchKey(label);
    return folded && folded->compare(0, key->size(), *key) == 0;
  });
  if (found == Entries.end()) return;
  ListTyped += character;
  ShowListEntry(static_cast<std::size_t>(found - Entries.begin()));
}

void Browser::ShowListEntry(std::size_t entry) {
  ListSelected = entry;
  const auto height = static_cast<std::size_t>(TextHeight());
  if (ListSelected < ListTop) ListTop = ListSelected;
  if (ListSelected >= ListTop + height) ListTop = ListSelected - height + 1;
  const std::size_t lastTop = Entries.size() > height ? Entries.size() - height : 0;
  ListTop = std::min(ListTop, lastTop);
}

std::u32string Browser::EntryLabel(const TopicEntry& entry) const {
  if (!entry.Name.empty()) return texts::Shown(entry.Name);
  if (entry.Context) return texts::ContextTitle(*entry.Context);
  return texts::UnnumberedTitle(File.Topics[entry.Topic].Offset);
}

// Drawing.

ScreenImage Browser::Draw() const {
  ScreenImage image(Size.Columns, Size.Rows, Look::Text);
  if (TooSmall()) {
    image.Write(0, 0, texts::TooSmall(), Look::Status, Size.Columns);
    return image;
  }
  if (CurrentMode == Mode::List) {
    DrawFrame(image, texts::ListTitle());
    DrawList(image);
  } else {
    DrawFrame(image, TopicTitle(File, TopicIndex));
    DrawText(image);
  }
  DrawStatus(image);
  return image;
}

void Browser::DrawFrame(ScreenImage& image, const std::u32string& title) const {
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
  const int width = std::min(static_cast<int>(shown.size()), Size.Columns - 4);
  image.Write((Size.Columns - width) / 2, 0, shown, Look::Title, (Size.Columns + width) / 2);

  const int lines = CurrentMode == Mode::List ? static_cast<int>(Entries.size())
                                              : static_cast<int>(Layout.Lines.size());
  const int top = CurrentMode == Mode::List ? static_cast<int>(ListTop) : TopLine;
  if (lines > TextHeight()) {
    const std::u32string where =
        U" " + texts::LinesShown(top + 1, std::min(top + TextHeight(), lines), lines) + U" ";
    const int start = std::max(Size.Columns - 2 - static_cast<int>(where.size()), 1);
    image.Write(start, bottom, where, Look::Frame, right);
  }
}

// Each byte of the topic's text with the look of what it belongs to: the
// first reference that covers it, a search hit over that.
std::vector<Look> Browser::TextLooks() const {
  const Topic& topic = CurrentTopic();
  std::size_t length = 0;
  for (const Paragraph& paragraph : topic.Paragraphs) length += paragraph.Text.size();
  std::vector<Look> looks(length, Look::Text);
  auto mark = [&](std::size_t first, std::size_t count, Look look) {
    const std::size_t end = std::min(first + count, length);
    for (std::size_t at = first; at < end; ++at) looks[at] = look;
  };
  for (std::size_t i = topic.References.size(); i-- > 0;) {
    const Reference& reference = topic.References[i];
    const bool selected = Selected == i;
    const Look look = IsBroken(reference)
                          ? (selected ? Look::SelectedBroken : Look::BrokenReference)
                          : (selected ? Look::SelectedReference : Look::Reference);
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
      image.Put(TextColumn + static_cast<int>(column), row, GlyphOf(cell.Byte),
                looks[static_cast<std::size_t>(cell.Offset)]);
    }
    if (shown.Cut) image.Put(TextColumn + TextWidth() - 1, row, CutMark, Look::Mark);
  }
}

void Browser::DrawList(ScreenImage& image) const {
  const std::size_t end =
      std::min(ListTop + static_cast<std::size_t>(TextHeight()), Entries.size());
  for (std::size_t entry = ListTop; entry < end; ++entry) {
    const int row = TextRow + static_cast<int>(entry - ListTop);
    const Look look = entry == ListSelected ? Look::SelectedEntry : Look::Entry;
    const TopicEntry& shown = Entries[entry];
    image.Fill(TextColumn - 1, row, TextWidth() + 2, U' ', look);
    image.Write(TextColumn, row, EntryLabel(shown), look, TextColumn + TextWidth());
    if (!shown.Name.empty() && shown.Context) {
      const std::u32string number = texts::Number(*shown.Context);
      image.Write(TextColumn + TextWidth() - static_cast<int>(number.size()), row, number, look,
                  TextColumn + TextWidth());
    }
  }
}

void Browser::DrawStatus(ScreenImage& image) const {
  const int row = Size.Rows - 1;
  image.Fill(0, row, Size.Columns, U' ', Look::Status);
  if (CurrentMode == Mode::SearchPrompt || CurrentMode == Mode::GoToPrompt) {
    const std::u32string prompt =
        CurrentMode == Mode::SearchPrompt ? texts::SearchPrompt() : texts::GoToPrompt();
    const int written = image.Write(1, row, prompt + Input, Look::Status, Size.Columns - 1);
    image.Cursor = ScreenImage::Position{1 + written, row};
    return;
  }
  if (!Message.empty()) {
    image.Write(1, row, Message, Look::Status, Size.Columns);
    return;
  }
  const texts::StatusKeys& keys =
      CurrentMode == Mode::List ? texts::ListKeys() : texts::ReadingKeys();
  const int leaveAt = Size.Columns - 1 - HelpWidth(keys.Leave);
  WriteHelp(image, leaveAt, row, keys.Leave);
  int column = 1;
  for (const texts::KeyHelp& help : keys.Keys) {
    if (column + HelpWidth(help) + KeyGap > leaveAt) break;
    column += WriteHelp(image, column, row, help) + KeyGap;
  }
}

}  // namespace glosaview
