#ifndef GLOSAVIEW_BROWSER_HISTORY_H
#define GLOSAVIEW_BROWSER_HISTORY_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

namespace glosaview {

// Where the reader was: the topic (its place in the file's Topics), the
// place in its text that the window's top line shows, and the reference
// that was selected.
struct Place {
  std::size_t Topic = 0;
  int32_t Top = 0;
  std::optional<std::size_t> Selected;
  friend bool operator==(const Place&, const Place&) = default;
};

// The places left behind, to go back to and forward again, as a web
// browser keeps them. The oldest are forgotten beyond Capacity.
class History {
 public:
  static constexpr std::size_t Capacity = 1000;

  // The reader goes somewhere new from `from`: the way forward is gone.
  void Leave(const Place& from);
  // The place to go back to, if any; `current` becomes the way forward.
  std::optional<Place> Back(const Place& current);
  // The place to go forward to, if any; `current` becomes the way back.
  std::optional<Place> Forward(const Place& current);

  // Each place as where shows it; those it gives nothing for are forgotten.
  void Remap(const std::function<std::optional<Place>(const Place&)>& where);

  std::size_t BackCount() const { return Behind.size(); }
  std::size_t ForwardCount() const { return Ahead.size(); }

 private:
  static void Push(std::deque<Place>& places, const Place& place);

  std::deque<Place> Behind;
  std::deque<Place> Ahead;
};

}  // namespace glosaview

#endif
