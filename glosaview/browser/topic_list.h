#ifndef GLOSAVIEW_BROWSER_TOPIC_LIST_H
#define GLOSAVIEW_BROWSER_TOPIC_LIST_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "glosaview/browser/key.h"
#include "glosaview/browser/screen_image.h"
#include "glosaview/reader/help_file.h"

namespace glosaview {

// The list of all topics, a mode of the help window with a state of its
// own: the entries, the one chosen, the first that shows and the letters
// typed to find one. It lists every topic by each of its names (without
// regard to case or accents), then the topics without a name by context
// number, then those that have no number, in file order; names that lead
// to no topic are left out.
class TopicList {
 public:
  explicit TopicList(const HelpFile& file);

  // Opens on the entry of topic (the first entry when it has none), shown
  // in area; false when there is nothing to list.
  bool Open(std::size_t topic, ScreenArea area);
  // Shows the list in another area, the chosen entry still in sight.
  void Resize(ScreenArea area);

  // What the window does after a key.
  enum class Outcome { Stay, Close, OpenChosen };
  Outcome Handle(const Key& key);
  // The topic of the entry chosen.
  std::size_t ChosenTopic() const { return EntryAt(Chosen).Topic; }

  void Draw(ScreenImage& image) const;
  std::size_t Count() const { return Listed.size() + Unnumbered.size(); }
  std::size_t FirstShown() const { return Top; }

 private:
  // A name of the unit; for a topic that has none, one of its context
  // numbers, or nothing at all.
  struct Entry {
    // Code page 850; empty for a topic listed by number.
    std::string Name;
    std::optional<uint16_t> Context;
    // Its place in the file's Topics.
    std::size_t Topic = 0;
  };
  void List();
  static std::vector<Entry> NamedEntries(const HelpFile& file, std::vector<bool>& named);
  Entry EntryAt(std::size_t entry) const;
  std::size_t EntryOf(std::size_t topic) const;

  void Move(long step);
  void TypeLetter(char32_t character);
  Outcome Click(const Key& key);
  void Choose(std::size_t entry);
  std::u32string Label(const Entry& entry) const;

  const HelpFile* File;
  ScreenArea Area;
  // Made when the list first opens: a large file has many. The topics
  // without names or numbers, of which a file may have millions, are kept
  // as their places alone, after the other entries.
  bool Made = false;
  std::vector<Entry> Listed;
  std::vector<uint32_t> Unnumbered;
  std::size_t Chosen = 0;
  std::size_t Top = 0;
  std::u32string Typed;
};

}  // namespace glosaview

#endif
