#ifndef GLOSAVIEW_BROWSER_KEY_H
#define GLOSAVIEW_BROWSER_KEY_H

namespace glosaview {

enum class KeyName {
  Character,
  Up,
  Down,
  Left,
  Right,
  PageUp,
  PageDown,
  Home,
  End,
  Tab,
  BackTab,
  Enter,
  Backspace,
  Escape,
  // Alt-Left and Alt-Right.
  Back,
  Forward,
  // F1, or a key that the program showing the window closes it with.
  Help,
  // The mouse, at a cell of the screen.
  Click,
  DoubleClick,
  WheelUp,
  WheelDown,
};

// One key or mouse event as the browser sees it, whatever the terminal sent.
struct Key {
  KeyName Name = KeyName::Character;
  char32_t Character = 0;
  int Column = 0;
  int Row = 0;
};

inline Key CharacterKey(char32_t character) {
  return Key{KeyName::Character, character, 0, 0};
}

inline Key NamedKey(KeyName name) {
  return Key{name, 0, 0, 0};
}

inline Key MouseKey(KeyName name, int column, int row) {
  return Key{name, 0, column, row};
}

// A character that goes into what the reader types, rather than a control.
inline bool IsTypedCharacter(char32_t character) {
  return character >= U' ' && character != 0x7F;
}

}  // namespace glosaview

#endif
