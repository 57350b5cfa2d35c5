#include "glosaview/browser/window_settings.h"

#include <algorithm>

namespace glosaview {
namespace {

// One side of the window: its start and its length within the screen's.
std::pair<int, int> Span(int start, int length, int screen) {
  const int first = std::clamp(start, 0, std::max(screen - 1, 0));
  const int wanted = length > 0 ? length : screen - 2 * first;
  return {first, std::clamp(wanted, 1, std::max(screen - first, 1))};
}

}  // namespace

ScreenArea WindowArea(const WindowPlace& place, ScreenSize screen) {
  const auto [column, columns] = Span(place.Column, place.Columns, screen.Columns);
  const auto [row, rows] = Span(place.Row, place.Rows, screen.Rows);
  return ScreenArea{column, row, columns, rows};
}

}  // namespace glosaview
