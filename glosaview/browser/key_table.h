#ifndef GLOSAVIEW_BROWSER_KEY_TABLE_H
#define GLOSAVIEW_BROWSER_KEY_TABLE_H

#include <optional>
#include <string_view>
#include <vector>

#include "glosaview/browser/key.h"

// What each key does in each mode of the help window, and what the status
// line says of it: one table a mode, so that a key and its label cannot
// disagree.
namespace glosaview {

enum class Command {
  // Moving through the text, or through the list.
  LineUp,
  LineDown,
  PageUp,
  PageDown,
  Top,
  Bottom,
  WheelUp,
  WheelDown,
  Click,
  // Reading.
  NextReference,
  PreviousReference,
  Follow,
  Back,
  Forward,
  Search,
  NextHit,
  PreviousHit,
  GoTo,
  List,
  Reload,
  Quit,
  // The list of topics.
  Open,
  Close,
  TypeLetter,
  EraseLetter,
};

// A key as a table names it: a named key, or a character of its own, or
// any character typed (AnyCharacter).
struct KeyPattern {
  KeyName Name = KeyName::Character;
  char32_t Character = 0;
};
inline constexpr char32_t AnyCharacter = 0;

// Where the status line offers a binding: never, from the left while there
// is room (in the table's order), or always at the right end.
enum class Offer { Never, WhileRoom, AtRight };

struct KeyBinding {
  Command Action;
  std::vector<KeyPattern> Keys;
  Offer Offered = Offer::Never;
  std::u32string_view KeyLabel = {};
  std::u32string_view ActionLabel = {};
};

using KeyTable = std::vector<KeyBinding>;

// How the reader leaves the window: glosaview quits on q or Esc, a window
// over a program's screen closes on Esc alone, for the program's keys to
// stay its own.
enum class Closing { Quit, Close };

const KeyTable& ReadingKeys(Closing closing = Closing::Quit);
const KeyTable& ListKeys();

// The command of the first binding whose keys hold key; nothing for a key
// the mode does not use.
std::optional<Command> CommandOf(const KeyTable& table, const Key& key);

}  // namespace glosaview

#endif
