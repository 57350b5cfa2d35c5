#include "glosaview/browser/browser_texts.h"

#include "common/utf8.h"
#include "text/code_page_850.h"

namespace glosaview::browser_texts {

std::u32string Shown(std::string_view cp850) {
  std::u32string shown;
  for (char byte : cp850) shown += glosa::Cp850ScreenGlyph(static_cast<unsigned char>(byte));
  return shown;
}

std::u32string Number(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u32string(digits.begin(), digits.end());
}

std::u32string ContextTitle(uint16_t context) {
  return U"Contexte " + Number(context);
}

std::u32string UnnumberedTitle(int32_t offset) {
  return U"Topic sans numéro (octet " + Number(offset) + U")";
}

std::u32string ListTitle() {
  return U"Index des topics";
}

std::u32string TooSmall() {
  return U"Fenêtre trop petite";
}

std::u32string LinesShown(int first, int last, int count) {
  return U"lignes " + Number(first) + U"-" + Number(last) + U" sur " + Number(count);
}

std::u32string ReferenceTo(std::string_view name, uint16_t context) {
  return U"Référence vers " + Shown(name) + U" (contexte " + Number(context) + U")";
}

std::u32string ReferenceToContext(uint16_t context) {
  return U"Référence vers le contexte " + Number(context);
}

std::u32string BrokenUndefined() {
  return U"Référence qui ne mène nulle part: son nom n'a jamais été défini";
}

std::u32string BrokenNoTopic(uint16_t context) {
  return U"Référence vers le contexte " + Number(context) + U", qui n'a pas de topic";
}

std::u32string FollowedBrokenUndefined() {
  return U"Cette référence ne mène nulle part: son nom n'a jamais été défini";
}

std::u32string FollowedBrokenNoTopic(uint16_t context) {
  return U"Cette référence mène au contexte " + Number(context) + U", qui n'a pas de topic";
}

std::u32string NoReferences() {
  return U"Ce topic n'a aucune référence";
}

std::u32string NoneSelected() {
  return U"Aucune référence choisie: Tab pour en choisir une";
}

std::u32string NothingBack() {
  return U"Pas de topic précédent";
}

std::u32string NothingForward() {
  return U"Pas de topic suivant";
}

std::u32string SearchPrompt() {
  return U"Chercher: ";
}

std::u32string GoToPrompt() {
  return U"Aller au topic (numéro ou nom): ";
}

std::u32string HitOf(std::u32string_view typed, std::size_t hit, std::size_t count) {
  return U"«" + std::u32string(typed) + U"»: occurrence " + Number(static_cast<int64_t>(hit)) +
         U" sur " + Number(static_cast<int64_t>(count));
}

std::u32string NotFound(std::u32string_view typed) {
  return U"«" + std::u32string(typed) + U"» introuvable";
}

std::u32string NoSearch() {
  return U"Aucune recherche: / pour chercher";
}

std::u32string NoTopicNamed(std::u32string_view typed) {
  return U"Aucun topic «" + std::u32string(typed) + U"»";
}

std::u32string Reloaded() {
  return U"Fichier d'aide relu";
}

std::u32string ReloadedWithout(std::u32string_view title) {
  return U"Fichier d'aide relu, sans «" + std::u32string(title) + U"»: premier topic";
}

std::u32string NotReloaded(std::string_view problem) {
  return U"Fichier d'aide non relu: " + common::Utf32Of(problem);
}

std::u32string Unwatched() {
  return U"Le dossier du fichier d'aide n'est plus surveillé: r le relit";
}

std::string NoTopics() {
  return "le fichier n'a aucun topic";
}

std::string StartTopicMissing(std::string_view typed) {
  return "aucun topic n'a le numéro ou le nom «" + std::string(typed) + "»";
}

std::string NoTerminal() {
  return "pas de terminal: le navigateur en a besoin sur l'entrée et la sortie";
}

std::string UnknownTerminal() {
  return "terminal inconnu: TERM ne le décrit pas";
}

std::u32string FirstTopicInstead(int64_t context) {
  return U"Le contexte " + Number(context) + U" n'a pas de topic: voici le premier";
}

std::string NoScreenCopy() {
  return "l'écran du programme ne se laisse pas copier";
}

std::string NoWindow() {
  return "curses ne peut pas ouvrir la fenêtre d'aide";
}

std::string WindowOutOfMemory() {
  return "mémoire insuffisante pour la fenêtre d'aide";
}

}  // namespace glosaview::browser_texts
