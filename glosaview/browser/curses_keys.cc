/*
 * Turns what curses reads from a window into events for the browser. Next does the waiting and
 * ReadEvent the sorting, into close keys, resizes, mouse events, key codes and characters. The
 * constructor teaches curses the Alt-arrow sequences it lacks and keeps their codes in AltLeft and
 * AltRight, where CodeKey looks them up. Reads that must not wait set the window's timeout to 0
 * and put PollMs back afterwards, because the other reads rely on it.
 */
#include "glosaview/browser/curses_keys.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

// Wide characters, and functions rather than macros for the short names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS 1
#include <ncursesw/curses.h>

namespace glosaview {
namespace {

constexpr int PollMs = 250;
const std::vector<const char*> AltLeftSequences = {"\033[1;3D", "\033\033[D", "\033\033OD",
                                                   "\033[3D"};
const std::vector<const char*> AltRightSequences = {"\033[1;3C", "\033\033[C", "\033\033OC",
                                                    "\033[3C"};

std::optional<Key> NamedKeyOf(int code) {
  switch (code) {
    case KEY_UP:
      return NamedKey(KeyName::Up);
    case KEY_DOWN:
      return NamedKey(KeyName::Down);
    case KEY_LEFT:
      return NamedKey(KeyName::Left);
    case KEY_RIGHT:
      return NamedKey(KeyName::Right);
    case KEY_PPAGE:
      return NamedKey(KeyName::PageUp);
    case KEY_NPAGE:
      return NamedKey(KeyName::PageDown);
    case KEY_HOME:
      return NamedKey(KeyName::Home);
    case KEY_END:
      return NamedKey(KeyName::End);
    case KEY_BTAB:
      return NamedKey(KeyName::BackTab);
    case KEY_ENTER:
      return NamedKey(KeyName::Enter);
    case KEY_BACKSPACE:
      return NamedKey(KeyName::Backspace);
    case KEY_F(1):
      return NamedKey(KeyName::Help);
    default:
      return std::nullopt;
  }
}

// Terminals differ in the byte that Backspace sends, so 0x7F and 8 both count as it; other control
// characters, such as Ctrl-A (1), give no key.
std::optional<Key> CharacterKeyOf(wint_t character) {
  switch (character) {
    case L'\t':
      return NamedKey(KeyName::Tab);
    case L'\r':
    case L'\n':
      return NamedKey(KeyName::Enter);
    case 0x7F:
    case L'\b':
      return NamedKey(KeyName::Backspace);
    default:
      if (character < L' ') return std::nullopt;
      return CharacterKey(static_cast<char32_t>(character));
  }
}

// A code above those curses names that no sequence of the terminal has.
int UnusedCode(int from) {
  for (int code = from;; ++code) {
    // The string returned is the caller's to free; null means that no sequence is bound to the
    // code, which ends the search.
    char* bound = keybound(code, 0);
    if (bound == nullptr) return code;
    std::free(bound);
  }
}

}  // namespace

CursesKeys::CursesKeys(CursesWindow* window, std::vector<int> closeKeys, int inputFd)
    : Window(window), CloseKeys(std::move(closeKeys)), InputFd(inputFd) {
  keypad(Window, TRUE);
  wtimeout(Window, PollMs);
  // Starts above curses' own key codes. Both calls share the variable, so the search for the right
  // arrow begins past a code taken for the left one.
  int freeCode = KEY_MAX + 1;
  DefineAltArrow(AltLeft, AltLeftSequences, freeCode);
  DefineAltArrow(AltRight, AltRightSequences, freeCode);
}

CursesKeys::~CursesKeys() {
  for (const std::string& sequence : Defined) define_key(sequence.c_str(), 0);
}

// A sequence the terminal's description knows keeps its code; one it does
// not know gets a code of its own.
void CursesKeys::DefineAltArrow(AltArrow& arrow, const std::vector<const char*>& sequences,
                                int& freeCode) {
  int own = 0;
  for (const char* sequence : sequences) {
    // Above 0 is the code already bound, 0 means unbound, and -1 a clash with longer sequences,
    // which are left alone. The unbound sequences of one arrow share a single code.
    const int known = key_defined(sequence);
    if (known > 0) {
      arrow.Codes.push_back(known);
    } else if (known == 0) {
      if (own == 0) own = freeCode = UnusedCode(freeCode);
      if (define_key(sequence, own) == OK) Defined.emplace_back(sequence);
    }
  }
  if (own != 0) {
    arrow.Codes.push_back(own);
    ++freeCode;
  }
}

std::optional<Key> CursesKeys::CodeKey(int code) const {
  for (const AltArrow* arrow : {&AltLeft, &AltRight}) {
    if (std::find(arrow->Codes.begin(), arrow->Codes.end(), code) != arrow->Codes.end()) {
      return NamedKey(arrow->Name);
    }
  }
  return NamedKeyOf(code);
}

// The kind must fit as well as the number: œ is character 339, which is also KEY_PPAGE, so with
// Page Up as a close key a typed œ does not close.
bool CursesKeys::Closes(bool isCode, int input, bool typing) const {
  // What wget_wch gives: characters, and codes from KEY_MIN on.
  if (isCode != (input >= KEY_MIN)) return false;
  if (std::find(CloseKeys.begin(), CloseKeys.end(), input) == CloseKeys.end()) return false;
  return isCode || !typing || !IsTypedCharacter(static_cast<char32_t>(input));
}

std::optional<TerminalEvent> CursesKeys::Next(bool typing, int wake) {
  if (wake < 0 || InputFd < 0) return ReadEvent(typing);
  // What curses holds already comes first, then the first of a key and the
  // wake.
  wtimeout(Window, 0);
  const std::optional<TerminalEvent> held = ReadEvent(typing);
  wtimeout(Window, PollMs);
  if (held) return held;
  pollfd ready[] = {{InputFd, POLLIN, 0}, {wake, POLLIN, 0}};
  // 0 is the end of the wait and -1 a failure such as a signal; both count as no event.
  if (poll(ready, 2, PollMs) <= 0) return std::nullopt;
  // A key that came at the same moment stays unread for the next call.
  if (ready[1].revents != 0) return TerminalEvent{false, {}, true};
  return ReadEvent(typing);
}

std::optional<TerminalEvent> CursesKeys::ReadEvent(bool typing) {
  wint_t input = 0;
  const int kind = wget_wch(Window, &input);
  if (kind == ERR) return std::nullopt;
  const bool isCode = kind == KEY_CODE_YES;
  // Tested first, so that closing wins over a key's usual meaning: with 27 among the close keys,
  // Escape outside typing closes without a look at what follows it.
  if (Closes(isCode, static_cast<int>(input), typing)) {
    return TerminalEvent{false, NamedKey(KeyName::Help)};
  }
  std::optional<Key> key;
  if (isCode) {
    if (input == KEY_RESIZE) return TerminalEvent{true, {}};
    key = input == KEY_MOUSE ? MouseKey() : CodeKey(static_cast<int>(input));
  } else if (input == 0x1B) {
    key = AfterEscape();
  } else {
    key = CharacterKeyOf(input);
  }
  if (!key) return std::nullopt;
  return TerminalEvent{false, *key};
}

// Escape alone, or the prefix that some terminals send for Alt.
std::optional<Key> CursesKeys::AfterEscape() {
  // Only input that has already arrived counts as the rest of an Alt key, so a lone Escape is
  // answered at once. What is read here is used up either way: Escape with x right behind it gives
  // no key at all.
  wtimeout(Window, 0);
  wint_t input = 0;
  const int kind = wget_wch(Window, &input);
  wtimeout(Window, PollMs);
  if (kind == ERR) return NamedKey(KeyName::Escape);
  if (kind == KEY_CODE_YES && input == KEY_LEFT) return NamedKey(KeyName::Back);
  if (kind == KEY_CODE_YES && input == KEY_RIGHT) return NamedKey(KeyName::Forward);
  return std::nullopt;
}

std::optional<Key> CursesKeys::MouseKey() {
  MEVENT event{};
  if (getmouse(&event) != OK) return std::nullopt;
  if (event.bstate & BUTTON1_DOUBLE_CLICKED) {
    return glosaview::MouseKey(KeyName::DoubleClick, event.x, event.y);
  }
  if (event.bstate & BUTTON1_CLICKED) return glosaview::MouseKey(KeyName::Click, event.x, event.y);
  if (event.bstate & BUTTON4_PRESSED) return NamedKey(KeyName::WheelUp);
  if (event.bstate & BUTTON5_PRESSED) return NamedKey(KeyName::WheelDown);
  return std::nullopt;
}

}  // namespace glosaview
