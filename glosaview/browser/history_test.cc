/*
 * Checks the history's order of places, the loss of the way forward after a new departure, and the
 * limit on its length.
 */
#include "glosaview/browser/history.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

Place At(std::size_t topic) {
  // Odd topics have a selected reference and even ones none: At(3) has top 30 and reference 1,
  // At(2) has top 20.
  return Place{topic, static_cast<int32_t>(topic * 10),
               topic % 2 ? std::optional<std::size_t>(1) : std::nullopt};
}

TEST(HistoryTest, GoesBackAndForwardAsABrowserDoes) {
  History history;
  EXPECT_EQ(history.Back(At(0)), std::nullopt);
  history.Leave(At(0));
  history.Leave(At(1));
  // Now at topic 2.
  EXPECT_EQ(history.Back(At(2)), At(1));
  EXPECT_EQ(history.Back(At(1)), At(0));
  // A failed Back stores nothing, so the next Forward yields At(1), not At(0).
  EXPECT_EQ(history.Back(At(0)), std::nullopt);
  EXPECT_EQ(history.Forward(At(0)), At(1));
  EXPECT_EQ(history.Forward(At(1)), At(2));
  EXPECT_EQ(history.Forward(At(2)), std::nullopt);
  EXPECT_EQ(history.Back(At(2)), At(1));
  // Somewhere new from topic 1: topic 2 is no longer ahead.
  history.Leave(At(1));
  EXPECT_EQ(history.ForwardCount(), 0u);
  EXPECT_EQ(history.Forward(At(5)), std::nullopt);
  EXPECT_EQ(history.Back(At(5)), At(1));
}

TEST(HistoryTest, KeepsTheLatestPlacesUpToItsCapacity) {
  static_assert(History::Capacity >= 100);
  History history;
  const std::size_t count = History::Capacity + 50;
  for (std::size_t topic = 0; topic < count; ++topic) history.Leave(At(topic));
  EXPECT_EQ(history.BackCount(), History::Capacity);
  std::optional<Place> back;
  std::size_t steps = 0;
  Place current = At(count);
  while ((back = history.Back(current))) {
    current = *back;
    ++steps;
  }
  EXPECT_EQ(steps, History::Capacity);
  // Of topics 0 to 1049 the oldest 50 were dropped, which leaves 50 as the last one reached.
  EXPECT_EQ(current, At(50));
  EXPECT_EQ(history.ForwardCount(), History::Capacity);
}

}  // namespace
}  // namespace glosaview
