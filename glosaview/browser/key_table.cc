#include "glosaview/browser/key_table.h"

#include <algorithm>
#include <utility>

namespace glosaview {
namespace {

KeyPattern Named(KeyName name) {
  return KeyPattern{name, 0};
}

KeyPattern Typed(char32_t character) {
  return KeyPattern{KeyName::Character, character};
}

bool Matches(const KeyPattern& pattern, const Key& key) {
  if (pattern.Name != key.Name) return false;
  if (key.Name != KeyName::Character) return true;
  return pattern.Character == AnyCharacter ? IsTypedCharacter(key.Character)
                                           : pattern.Character == key.Character;
}

// The keys of reading, and the binding that leaves the window.
KeyTable MakeReadingKeys(KeyBinding leave) {
  return {
      {Command::NextReference, {Named(KeyName::Tab)}, Offer::WhileRoom, U"Tab", U"Référence"},
      {Command::PreviousReference, {Named(KeyName::BackTab)}},
      {Command::Follow, {Named(KeyName::Enter)}, Offer::WhileRoom, U"Entrée", U"Suivre"},
      {Command::Back,
       {Named(KeyName::Back), Named(KeyName::Backspace)},
       Offer::WhileRoom,
       U"Alt-←",
       U"Retour"},
      {Command::Search, {Typed(U'/')}, Offer::WhileRoom, U"/", U"Chercher"},
      {Command::List, {Typed(U'i'), Typed(U'I')}, Offer::WhileRoom, U"i", U"Index"},
      {Command::GoTo, {Typed(U'g'), Typed(U'G')}, Offer::WhileRoom, U"g", U"Aller à"},
      {Command::NextHit, {Typed(U'n')}, Offer::WhileRoom, U"n/N", U"Occurrence"},
      {Command::PreviousHit, {Typed(U'N')}},
      {Command::Forward, {Named(KeyName::Forward)}, Offer::WhileRoom, U"Alt-→", U"Avancer"},
      std::move(leave),
      {Command::Reload, {Typed(U'r'), Typed(U'R')}},
      {Command::LineUp, {Named(KeyName::Up)}},
      {Command::LineDown, {Named(KeyName::Down)}},
      {Command::PageUp, {Named(KeyName::PageUp)}},
      {Command::PageDown, {Named(KeyName::PageDown)}},
      {Command::Top, {Named(KeyName::Home)}},
      {Command::Bottom, {Named(KeyName::End)}},
      {Command::WheelUp, {Named(KeyName::WheelUp)}},
      {Command::WheelDown, {Named(KeyName::WheelDown)}},
      {Command::Click, {Named(KeyName::Click), Named(KeyName::DoubleClick)}},
  };
}

}  // namespace

const KeyTable& ReadingKeys(Closing closing) {
  static const KeyTable quitting =
      MakeReadingKeys({Command::Quit,
                       {Typed(U'q'), Typed(U'Q'), Named(KeyName::Escape)},
                       Offer::AtRight,
                       U"q",
                       U"Quitter"});
  static const KeyTable closingWindow = MakeReadingKeys(
      {Command::Quit, {Named(KeyName::Escape)}, Offer::AtRight, U"Échap", U"Fermer"});
  return closing == Closing::Quit ? quitting : closingWindow;
}

const KeyTable& ListKeys() {
  static const KeyTable table = {
      {Command::LineUp, {Named(KeyName::Up)}, Offer::WhileRoom, U"↑↓", U"Choisir"},
      {Command::LineDown, {Named(KeyName::Down)}},
      {Command::Open, {Named(KeyName::Enter)}, Offer::WhileRoom, U"Entrée", U"Ouvrir"},
      {Command::TypeLetter,
       {Typed(AnyCharacter)},
       Offer::WhileRoom,
       U"Lettres",
       U"Chercher le nom"},
      {Command::Close, {Named(KeyName::Escape)}, Offer::AtRight, U"Échap", U"Retour"},
      {Command::EraseLetter, {Named(KeyName::Backspace)}},
      {Command::PageUp, {Named(KeyName::PageUp), Named(KeyName::WheelUp)}},
      {Command::PageDown, {Named(KeyName::PageDown), Named(KeyName::WheelDown)}},
      {Command::Top, {Named(KeyName::Home)}},
      {Command::Bottom, {Named(KeyName::End)}},
      {Command::Click, {Named(KeyName::Click), Named(KeyName::DoubleClick)}},
  };
  return table;
}

std::optional<Command> CommandOf(const KeyTable& table, const Key& key) {
  for (const KeyBinding& binding : table) {
    if (std::any_of(binding.Keys.begin(), binding.Keys.end(),
                    [&key](const KeyPattern& pattern) { return Matches(pattern, key); })) {
      return binding.Action;
    }
  }
  return std::nullopt;
}

}  // namespace glosaview
