/*
 * Keeps two stacks of places, newest at the back: Back and Forward take a place from one and push
 * the current one on the other, while Leave empties the forward one.
 */
#include "glosaview/browser/history.h"

namespace glosaview {

void History::Push(std::deque<Place>& places, const Place& place) {
  places.push_back(place);
  // One removal is enough, as each call adds one place: the 1001st push drops the oldest.
  if (places.size() > Capacity) places.pop_front();
}

void History::Leave(const Place& from) {
  Push(Behind, from);
  Ahead.clear();
}

std::optional<Place> History::Back(const Place& current) {
  if (Behind.empty()) return std::nullopt;
  const Place back = Behind.back();
  Behind.pop_back();
  Push(Ahead, current);
  return back;
}

void History::Remap(const std::function<std::optional<Place>(const Place&)>& where) {
  for (std::deque<Place>* places : {&Behind, &Ahead}) {
    std::deque<Place> kept;
    for (const Place& place : *places) {
      if (const std::optional<Place> mapped = where(place)) kept.push_back(*mapped);
    }
    *places = std::move(kept);
  }
}

std::optional<Place> History::Forward(const Place& current) {
  if (Ahead.empty()) return std::nullopt;
  const Place forward = Ahead.back();
  Ahead.pop_back();
  Push(Behind, current);
  return forward;
}

}  // namespace glosaview
