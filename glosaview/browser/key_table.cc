/*
 * Builds the tables that tie keys to commands and to their labels in the status line, and looks
 * keys up in them. ReadingKeys and ListKeys hand out a table for the mode and the current
 * language; CommandOf walks it and takes the first binding that matches. The order within a table
 * therefore matters twice: for which binding wins a key, and for which labels come first from the
 * left.
 */
#include "glosaview/browser/key_table.h"

#include <algorithm>
#include <utility>

#include "glosaview/reader/text_language.h"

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

// A label in the chosen language.
std::u32string_view Words(TextLanguage language, std::u32string_view french,
                          std::u32string_view english) {
  // Bindings keep these views without copying the text, so both must be literals or otherwise last
  // as long as the tables.
  return language == TextLanguage::English ? english : french;
}

// The keys of reading, and the binding that leaves the window.
KeyTable MakeReadingKeys(TextLanguage in, KeyBinding leave) {
  // A binding given only a command and keys stays at Offer::Never with empty labels, so it works
  // without being shown. The leaving binding may stand in the middle of the list, since AtRight
  // and not its position puts it at the right end.
  return {
      {Command::NextReference,
       {Named(KeyName::Tab)},
       Offer::WhileRoom,
       U"Tab",
       Words(in, U"Référence", U"Reference")},
      {Command::PreviousReference, {Named(KeyName::BackTab)}},
      {Command::Follow,
       {Named(KeyName::Enter)},
       Offer::WhileRoom,
       Words(in, U"Entrée", U"Enter"),
       Words(in, U"Suivre", U"Follow")},
      {Command::Back,
       {Named(KeyName::Back), Named(KeyName::Backspace)},
       Offer::WhileRoom,
       U"Alt-←",
       Words(in, U"Retour", U"Back")},
      {Command::Search, {Typed(U'/')}, Offer::WhileRoom, U"/", Words(in, U"Chercher", U"Search")},
      {Command::List, {Typed(U'i'), Typed(U'I')}, Offer::WhileRoom, U"i", U"Index"},
      {Command::GoTo,
       {Typed(U'g'), Typed(U'G')},
       Offer::WhileRoom,
       U"g",
       Words(in, U"Aller à", U"Go to")},
      {Command::NextHit, {Typed(U'n')}, Offer::WhileRoom, U"n/N", Words(in, U"Occurrence", U"Hit")},
      {Command::PreviousHit, {Typed(U'N')}},
      {Command::Forward,
       {Named(KeyName::Forward)},
       Offer::WhileRoom,
       U"Alt-→",
       Words(in, U"Avancer", U"Forward")},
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

KeyTable QuittingKeysIn(TextLanguage in) {
  return MakeReadingKeys(in, {Command::Quit,
                              {Typed(U'q'), Typed(U'Q'), Named(KeyName::Escape)},
                              Offer::AtRight,
                              U"q",
                              Words(in, U"Quitter", U"Quit")});
}

// With no binding for q, CommandOf gives nothing for it in this table, where the quitting table
// gives Command::Quit.
KeyTable ClosingKeysIn(TextLanguage in) {
  return MakeReadingKeys(in, {Command::Quit,
                              {Named(KeyName::Escape)},
                              Offer::AtRight,
                              Words(in, U"Échap", U"Esc"),
                              Words(in, U"Fermer", U"Close")});
}

// TypeLetter claims every typed character, so a letter bound after it would never be reached, and
// one bound before it could no longer be used to seek a name. Escape is Close here, not Quit. The
// wheel shares the page commands instead of having its own as in reading.
KeyTable ListKeysIn(TextLanguage in) {
  return {
      {Command::LineUp,
       {Named(KeyName::Up)},
       Offer::WhileRoom,
       U"↑↓",
       Words(in, U"Choisir", U"Choose")},
      {Command::LineDown, {Named(KeyName::Down)}},
      {Command::Open,
       {Named(KeyName::Enter)},
       Offer::WhileRoom,
       Words(in, U"Entrée", U"Enter"),
       Words(in, U"Ouvrir", U"Open")},
      {Command::TypeLetter,
       {Typed(AnyCharacter)},
       Offer::WhileRoom,
       Words(in, U"Lettres", U"Letters"),
       Words(in, U"Chercher le nom", U"Find the name")},
      {Command::Close,
       {Named(KeyName::Escape)},
       Offer::AtRight,
       Words(in, U"Échap", U"Esc"),
       Words(in, U"Retour", U"Back")},
      {Command::EraseLetter, {Named(KeyName::Backspace)}},
      {Command::PageUp, {Named(KeyName::PageUp), Named(KeyName::WheelUp)}},
      {Command::PageDown, {Named(KeyName::PageDown), Named(KeyName::WheelDown)}},
      {Command::Top, {Named(KeyName::Home)}},
      {Command::Bottom, {Named(KeyName::End)}},
      {Command::Click, {Named(KeyName::Click), Named(KeyName::DoubleClick)}},
  };
}

}  // namespace

// One table a language, made once.
const KeyTable& ReadingKeys(Closing closing) {
  // All four are built at the first call, whichever is asked for, and last until the program ends,
  // so callers may keep the reference. The language is looked at on each call: a reference kept
  // across a change of language stays in the old one.
  static const KeyTable quitting = QuittingKeysIn(TextLanguage::French);
  static const KeyTable quittingInEnglish = QuittingKeysIn(TextLanguage::English);
  static const KeyTable closingWindow = ClosingKeysIn(TextLanguage::French);
  static const KeyTable closingInEnglish = ClosingKeysIn(TextLanguage::English);
  if (closing == Closing::Quit) return InEnglish() ? quittingInEnglish : quitting;
  return InEnglish() ? closingInEnglish : closingWindow;
}

const KeyTable& ListKeys() {
  static const KeyTable french = ListKeysIn(TextLanguage::French);
  static const KeyTable english = ListKeysIn(TextLanguage::English);
  return InEnglish() ? english : french;
}

std::optional<Command> CommandOf(const KeyTable& table, const Key& key) {
  // N typed while reading passes over NextHit, which holds only n, and stops at PreviousHit; Left
  // matches no binding and falls through to nothing.
  for (const KeyBinding& binding : table) {
    if (std::any_of(binding.Keys.begin(), binding.Keys.end(),
                    [&key](const KeyPattern& pattern) { return Matches(pattern, key); })) {
      return binding.Action;
    }
  }
  return std::nullopt;
}

}  // namespace glosaview
