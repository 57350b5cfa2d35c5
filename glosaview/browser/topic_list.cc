/*
 * Builds, scrolls, searches and draws the list of topics. Open fills the entries the first time
 * and has to succeed before keys are handled, since moving and choosing need at least one entry.
 * Listed and Unnumbered act as one sequence, Listed first, and an entry's number is its place in
 * that sequence. Moves, clicks, typed letters and resizing all end in Choose, which sets the
 * chosen entry and scrolls to it; Draw then only reads that state.
 */
#include "glosaview/browser/topic_list.h"

#include <algorithm>
#include <span>

#include "glosaview/browser/browser_texts.h"
#include "glosaview/browser/key_table.h"
#include "glosaview/browser/search_fold.h"

namespace glosaview {
namespace {

std::string SortKey(const std::string& name) {
  std::string key = name;
  for (char& byte : key) byte = SearchFolded(byte);
  return key;
}

}  // namespace

// Keeps a pointer, so the file must outlive the list.
TopicList::TopicList(const HelpFile& file) : File(&file) {}

// A topic with two names gets two entries. Each topic found is marked in named, which must have a
// place for every topic, so that List doesn't add it again by number. The folded key travels with
// its entry to be made once, not at each comparison.
std::vector<TopicList::Entry> TopicList::NamedEntries(const HelpFile& file,
                                                      std::vector<bool>& named) {
  std::vector<std::pair<std::string, Entry>> keyed;
  if (file.Names) {
    for (const UnitConstant& constant : file.Names->Constants()) {
      const std::optional<std::size_t> topic = TopicOfContext(file, constant.Value);
      if (!topic) continue;
      keyed.push_back({SortKey(constant.Name), {constant.Name, constant.Value, *topic}});
      named[*topic] = true;
    }
  }
  // Stable, so names that differ only by what folding removes keep the unit's order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Entry> entries;
  for (auto& [key, entry] : keyed) entries.push_back(std::move(entry));
  return entries;
}

// Must run only once, because Unnumbered is appended to and not cleared.
void TopicList::List() {
  Made = true;
  std::vector<bool> named(File->Topics.size(), false);
  Listed = NamedEntries(*File, named);
  std::vector<Entry> numbered;
  for (std::size_t topic = 0; topic < File->Topics.size(); ++topic) {
    if (named[topic]) continue;
    const std::span<const uint16_t> contexts = File->Topics.ContextsOf(topic);
    // Topics are visited in rising order, so Unnumbered comes out sorted, which the binary search
    // in EntryOf relies on.
    if (contexts.empty()) Unnumbered.push_back(static_cast<uint32_t>(topic));
    for (uint16_t context : contexts) numbered.push_back({"", context, topic});
  }
  std::sort(numbered.begin(), numbered.end(),
            [](const Entry& a, const Entry& b) { return a.Context < b.Context; });
  Listed.insert(Listed.end(), numbered.begin(), numbered.end());
}

// Needs entry below Count(). With 3 entries in Listed and Unnumbered {4, 9}, entry 4 is topic 9.
TopicList::Entry TopicList::EntryAt(std::size_t entry) const {
  if (entry < Listed.size()) return Listed[entry];
  return {"", std::nullopt, Unnumbered[entry - Listed.size()]};
}

// The first entry of the topic, or the first of all.
std::size_t TopicList::EntryOf(std::size_t topic) const {
  for (std::size_t entry = 0; entry < Listed.size(); ++entry) {
    if (Listed[entry].Topic == topic) return entry;
  }
  const auto found = std::lower_bound(Unnumbered.begin(), Unnumbered.end(), topic);
  if (found == Unnumbered.end() || *found != topic) return 0;
  return Listed.size() + static_cast<std::size_t>(found - Unnumbered.begin());
}

bool TopicList::Open(std::size_t topic, ScreenArea area) {
  if (!Made) List();
  // With no entries, the upper bound in Move would be -1, below its lower bound of 0.
  if (Count() == 0) return false;
  Area = area;
  Typed.clear();
  Choose(EntryOf(topic));
  return true;
}

void TopicList::Resize(ScreenArea area) {
  Area = area;
  Choose(Chosen);
}

TopicList::Outcome TopicList::Handle(const Key& key) {
  const std::optional<Command> command = CommandOf(ListKeys(), key);
  if (!command) return Outcome::Stay;
  // A page is one row less than the height, so one entry stays in sight as a landmark, but it is
  // at least 1 so that the key still moves.
  const auto page = static_cast<long>(std::max(Area.Height - 1, 1));
  const auto all = static_cast<long>(Count());
  switch (*command) {
    case Command::Open:
      return Outcome::OpenChosen;
    case Command::Close:
      return Outcome::Close;
    case Command::Click:
      return Click(key);
    case Command::TypeLetter:
      TypeLetter(key.Character);
      break;
    case Command::EraseLetter:
      if (!Typed.empty()) Typed.pop_back();
      break;
    case Command::LineUp:
      Move(-1);
      break;
    case Command::LineDown:
      Move(1);
      break;
    case Command::PageUp:
      Move(-page);
      break;
    case Command::PageDown:
      Move(page);
      break;
    case Command::Top:
      Move(-all);
      break;
    case Command::Bottom:
      Move(all);
      break;
    default:
      break;
  }
  return Outcome::Stay;
}

void TopicList::Move(long step) {
  Typed.clear();
  // Signed, so a step may pass either end before the clamp: from entry 3, a page of 4 up gives -1
  // and lands on 0.
  const long last = static_cast<long>(Count()) - 1;
  Choose(static_cast<std::size_t>(std::clamp(static_cast<long>(Chosen) + step, 0L, last)));
}

// Letters typed go to the first entry that begins with them.
void TopicList::TypeLetter(char32_t character) {
  // The letter is tried before it is kept: if no label begins with the longer text, Typed and the
  // choice stay as they were. The search starts again from the first entry each time.
  const std::optional<std::string> key = SearchKey(Typed + character);
  if (!key) return;
  for (std::size_t entry = 0; entry < Count(); ++entry) {
    const std::optional<std::string> folded = SearchKey(Label(EntryAt(entry)));
    if (folded && folded->compare(0, key->size(), *key) == 0) {
      Typed += character;
      Choose(entry);
      return;
    }
  }
}

// A click chooses an entry, a double click opens it.
TopicList::Outcome TopicList::Click(const Key& key) {
  const long row = key.Row - Area.Row;
  // The test for a negative row comes first, before the cast to an unsigned type; the last one
  // catches the blank rows below a short list.
  if (row < 0 || row >= Area.Height || Top + static_cast<std::size_t>(row) >= Count()) {
    return Outcome::Stay;
  }
  Choose(Top + static_cast<std::size_t>(row));
  return key.Name == KeyName::DoubleClick ? Outcome::OpenChosen : Outcome::Stay;
}

// Scrolls no further than needed. With a height of 5 and Top 0, choosing entry 7 makes Top 3. The
// last bound fills a grown area: 10 entries in 8 rows allow a Top of 2 at most.
void TopicList::Choose(std::size_t entry) {
  Chosen = entry;
  const auto height = static_cast<std::size_t>(Area.Height);
  if (Chosen < Top) Top = Chosen;
  if (Chosen >= Top + height) Top = Chosen - height + 1;
  const std::size_t lastTop = Count() > height ? Count() - height : 0;
  Top = std::min(Top, lastTop);
}

std::u32string TopicList::Label(const Entry& entry) const {
  if (!entry.Name.empty()) return browser_texts::Shown(entry.Name);
  if (entry.Context) return browser_texts::ContextTitle(*entry.Context);
  return browser_texts::UnnumberedTitle(File->Topics.OffsetOf(entry.Topic));
}

// Each entry on a bar as wide as the window inside its frame, its number
// at the right.
void TopicList::Draw(ScreenImage& image) const {
  const std::size_t end = std::min(Top + static_cast<std::size_t>(Area.Height), Count());
  const int right = Area.Column + Area.Width;
  for (std::size_t entry = Top; entry < end; ++entry) {
    const int row = Area.Row + static_cast<int>(entry - Top);
    const Look look = entry == Chosen ? Look::SelectedEntry : Look::Entry;
    const Entry shown = EntryAt(entry);
    // The bar goes one column past the area on both sides and must come before the texts, which it
    // would blank out.
    image.Fill(Area.Column - 1, row, Area.Width + 2, U' ', look);
    image.Write(Area.Column, row, Label(shown), look, right);
    if (!shown.Name.empty() && shown.Context) {
      const std::u32string number = browser_texts::Number(*shown.Context);
      // Written after the label, so the number stays readable where a long label reaches it.
      image.Write(right - static_cast<int>(number.size()), row, number, look, right);
    }
  }
}

}  // namespace glosaview
