#include "glosaview/browser/browser_texts.h"

#include "text/code_page_850.h"

namespace glosaview::texts {

std::u32string Shown(std::string_view cp850) {
  std::u32string shown;
  for (char byte : cp850) shown += glosa::Cp850ScreenGlyph(static_cast<unsigned char>(byte));
  return shown;
}

std::u32string Number(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u32string(digits.begin(), digits.end());
}

const StatusKeys& ReadingKeys() {
  static const StatusKeys keys = {
      {
          {U"Tab", U"Renvoi"},
          {U"Entrée", U"Suivre"},
          {U"Alt-←", U"Retour"},
          {U"/", U"Chercher"},
          {U"i", U"Index"},
          {U"g", U"Aller à"},
          {U"n/N", U"Occurrence"},
          {U"Alt-→", U"Avancer"},
      },
      {U"q", U"Quitter"},
  };
  return keys;
}

const StatusKeys& ListKeys() {
  static const StatusKeys keys = {
      {
          {U"↑↓", U"Choisir"},
          {U"Entrée", U"Ouvrir"},
          {U"Lettres", U"Chercher le nom"},
      },
      {U"Échap", U"Retour"},
  };
  return keys;
}

std::u32string ContextTitle(uint16_t context) {
  return U"Contexte " + Number(context);
}

std::u32string UnnumberedTitle(int32_t offset) {
  return U"Sujet sans numéro (octet " + Number(offset) + U")";
}

std::u32string ListTitle() {
  return U"Index des sujets";
}

std::u32string TooSmall() {
  return U"Fenêtre trop petite";
}

std::u32string LinesShown(int first, int last, int count) {
  return U"lignes " + Number(first) + U"-" + Number(last) + U" sur " + Number(count);
}

std::u32string ReferenceTo(std::string_view name, uint16_t context) {
  return U"Renvoi vers " + Shown(name) + U" (contexte " + Number(context) + U")";
}

std::u32string ReferenceToContext(uint16_t context) {
  return U"Renvoi vers le contexte " + Number(context);
}

std::u32string BrokenUndefined() {
  return U"Renvoi brisé : son nom n'a jamais été défini";
}

std::u32string BrokenNoTopic(uint16_t context) {
  return U"Renvoi brisé : le contexte " + Number(context) + U" n'a pas de sujet";
}

std::u32string FollowedBrokenUndefined() {
  return U"Ce renvoi ne mène nulle part : son nom n'a jamais été défini.";
}

std::u32string FollowedBrokenNoTopic(uint16_t context) {
  return U"Ce renvoi ne mène nulle part : le contexte " + Number(context) + U" n'a pas de sujet.";
}

std::u32string NoReferences() {
  return U"Ce sujet n'a aucun renvoi.";
}

std::u32string NoneSelected() {
  return U"Aucun renvoi choisi : Tab pour en choisir un.";
}

std::u32string NothingBack() {
  return U"Pas de sujet précédent.";
}

std::u32string NothingForward() {
  return U"Pas de sujet suivant.";
}

std::u32string SearchPrompt() {
  return U"Chercher : ";
}

std::u32string GoToPrompt() {
  return U"Aller au sujet (numéro ou nom) : ";
}

std::u32string HitOf(std::u32string_view typed, std::size_t hit, std::size_t count) {
  return U"« " + std::u32string(typed) + U" » : occurrence " + Number(static_cast<int64_t>(hit)) +
         U" sur " + Number(static_cast<int64_t>(count));
}

std::u32string NotFound(std::u32string_view typed) {
  return U"« " + std::u32string(typed) + U" » introuvable.";
}

std::u32string NoSearch() {
  return U"Aucune recherche : / pour chercher.";
}

std::u32string NoTopicNamed(std::u32string_view typed) {
  return U"Aucun sujet « " + std::u32string(typed) + U" ».";
}

std::u32string NoTopicForContext(int64_t context) {
  return U"Le contexte " + Number(context) + U" n'a pas de sujet.";
}

}  // namespace glosaview::texts
