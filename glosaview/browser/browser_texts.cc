/*
 * Builds the sentences that a help window and the program around it show, in French or English.
 * They look up the chosen language at each call and keep nothing, so a change shows from the next
 * call on, while a string already returned stays as it was. Texts for the screen are UTF-32, with
 * names in code page 850 converted by Shown and numbers by Number; the rest are plain strings.
 * Many are put together around a value, so a new wording has to fit on both sides of it.
 */
#include "glosaview/browser/browser_texts.h"

#include "common/utf8.h"
#include "glosaview/reader/text_language.h"
#include "text/code_page_850.h"

namespace glosaview::browser_texts {

// Goes byte by byte, as code page 850 has one byte for each character: 82 in hexadecimal becomes
// é. The cast matters where char is signed, since that byte would otherwise arrive as -126.
std::u32string Shown(std::string_view cp850) {
  std::u32string shown;
  for (char byte : cp850) shown += glosa::Cp850ScreenGlyph(static_cast<unsigned char>(byte));
  return shown;
}

// The digits and a minus sign are ASCII, whose codes are the same in UTF-32, so copying them one
// by one converts them. The 64-bit parameter takes context numbers, offsets and line counts alike.
std::u32string Number(int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u32string(digits.begin(), digits.end());
}

std::u32string ContextTitle(uint16_t context) {
  return InChosenLanguage<std::u32string>(U"Contexte ", U"Context ") + Number(context);
}

std::u32string UnnumberedTitle(int32_t offset) {
  return InChosenLanguage<std::u32string>(U"Topic sans numéro (octet ",
                                          U"Topic without a number (byte ") +
         Number(offset) + U")";
}

std::u32string ListTitle() {
  return InChosenLanguage(U"Index des topics", U"Index of topics");
}

std::u32string TooSmall() {
  return InChosenLanguage(U"Fenêtre trop petite", U"Window too small");
}

// Prints the numbers as they come, so the caller counts lines from 1: 1, 9 and 10 give "lignes 1-9
// sur 10".
std::u32string LinesShown(int first, int last, int count) {
  return InChosenLanguage<std::u32string>(U"lignes ", U"lines ") + Number(first) + U"-" +
         Number(last) + InChosenLanguage(U" sur ", U" of ") + Number(count);
}

// Expects the name in code page 850, as the help file's names are. Menus with 4 gives "Référence
// vers Menus (contexte 4)".
std::u32string ReferenceTo(std::string_view name, uint16_t context) {
  return InChosenLanguage<std::u32string>(U"Référence vers ", U"Reference to ") + Shown(name) +
         InChosenLanguage(U" (contexte ", U" (context ") + Number(context) + U")";
}

std::u32string ReferenceToContext(uint16_t context) {
  return InChosenLanguage<std::u32string>(U"Référence vers le contexte ",
                                          U"Reference to context ") +
         Number(context);
}

std::u32string BrokenUndefined() {
  return InChosenLanguage(U"Référence qui ne mène nulle part: son nom n'a jamais été défini",
                          U"Reference that leads nowhere: its name was never defined");
}

// Opens with the same words as ReferenceToContext and adds what is wrong; the two are best
// reworded together.
std::u32string BrokenNoTopic(uint16_t context) {
  return InChosenLanguage<std::u32string>(U"Référence vers le contexte ",
                                          U"Reference to context ") +
         Number(context) + InChosenLanguage(U", qui n'a pas de topic", U", which has no topic");
}

// Said when Enter is pressed on such a reference, where BrokenUndefined is said when Tab chooses
// it.
std::u32string FollowedBrokenUndefined() {
  return InChosenLanguage(U"Cette référence ne mène nulle part: son nom n'a jamais été défini",
                          U"This reference leads nowhere: its name was never defined");
}

std::u32string FollowedBrokenNoTopic(uint16_t context) {
  return InChosenLanguage<std::u32string>(U"Cette référence mène au contexte ",
                                          U"This reference leads to context ") +
         Number(context) + InChosenLanguage(U", qui n'a pas de topic", U", which has no topic");
}

std::u32string NoReferences() {
  return InChosenLanguage(U"Ce topic n'a aucune référence", U"This topic has no reference");
}

std::u32string NoneSelected() {
  return InChosenLanguage(U"Aucune référence choisie: Tab pour en choisir une",
                          U"No reference chosen: Tab to choose one");
}

std::u32string NothingBack() {
  return InChosenLanguage(U"Pas de topic précédent", U"No topic before");
}

std::u32string NothingForward() {
  return InChosenLanguage(U"Pas de topic suivant", U"No topic after");
}

std::u32string TopicCut(std::size_t kept) {
  return InChosenLanguage<std::u32string>(U"Texte coupé après ", U"Text cut after ") +
         Number(static_cast<int64_t>(kept)) +
         InChosenLanguage(U" octets, plus que GLOSA n'en écrit dans un topic",
                          U" bytes, more than GLOSA writes in a topic");
}

// The blank at the end belongs to the prompt: the typed text follows at once, and the cursor's
// column depends on the length, which differs between the languages.
std::u32string SearchPrompt() {
  return InChosenLanguage(U"Chercher: ", U"Search: ");
}

std::u32string GoToPrompt() {
  return InChosenLanguage(U"Aller au topic (numéro ou nom): ", U"Go to topic (number or name): ");
}

// Quotes the search as it was typed, capitals and accents included. The hit is printed unchanged,
// so it has to be counted from 1.
std::u32string HitOf(std::u32string_view typed, std::size_t hit, std::size_t count) {
  return U"«" + std::u32string(typed) + InChosenLanguage(U"»: occurrence ", U"»: hit ") +
         Number(static_cast<int64_t>(hit)) + InChosenLanguage(U" sur ", U" of ") +
         Number(static_cast<int64_t>(count));
}

std::u32string NotFound(std::u32string_view typed) {
  return U"«" + std::u32string(typed) + InChosenLanguage(U"» introuvable", U"» not found");
}

std::u32string NoSearch() {
  return InChosenLanguage(U"Aucune recherche: / pour chercher", U"No search: / to search");
}

// Does no trimming of its own; whatever is passed stands between the quotes.
std::u32string NoTopicNamed(std::u32string_view typed) {
  return InChosenLanguage<std::u32string>(U"Aucun topic «", U"No topic «") + std::u32string(typed) +
         U"»";
}

std::u32string Reloaded() {
  return InChosenLanguage(U"Fichier d'aide relu", U"Help file read anew");
}

std::u32string ReloadedWithout(std::u32string_view title) {
  return InChosenLanguage<std::u32string>(U"Fichier d'aide relu, sans «",
                                          U"Help file read anew, without «") +
         std::u32string(title) + InChosenLanguage(U"»: premier topic", U"»: first topic");
}

// The problem is UTF-8, so it must not go through Shown, which would turn the two bytes of an é
// into two separate glyphs.
std::u32string NotReloaded(std::string_view problem) {
  return InChosenLanguage<std::u32string>(U"Fichier d'aide non relu: ",
                                          U"Help file not read anew: ") +
         common::Utf32Of(problem);
}

std::u32string Unwatched() {
  return InChosenLanguage(U"Le dossier du fichier d'aide n'est plus surveillé: r le relit",
                          U"The help file's folder is no longer watched: r reads it anew");
}

std::string NoTopics() {
  return InChosenLanguage("le fichier n'a aucun topic", "the file has no topic");
}

std::string StartTopicMissing(std::string_view typed) {
  return InChosenLanguage<std::string>("aucun topic n'a le numéro ou le nom «",
                                       "no topic has the number or the name «") +
         std::string(typed) + "»";
}

std::string NoTerminal() {
  return InChosenLanguage("pas de terminal: le navigateur en a besoin sur l'entrée et la sortie",
                          "no terminal: the browser needs one on its input and output");
}

std::string UnknownTerminal() {
  return InChosenLanguage("terminal inconnu: TERM ne le décrit pas",
                          "unknown terminal: TERM does not describe it");
}

// Each language has its own whole sentence here, since the words on both sides of the name differ.
std::string CursorNotAddressable(std::string_view terminal) {
  if (InEnglish()) {
    return "the terminal «" + std::string(terminal) +
           "» cannot place the cursor: the browser cannot draw on it";
  }
  return "le terminal «" + std::string(terminal) +
         "» ne sait pas placer le curseur: le navigateur ne peut pas y dessiner";
}

// Takes 64 bits where the other texts take a 16-bit context, so a number outside that range is
// still shown as given: 70000 stays 70000 instead of becoming 4464.
std::u32string FirstTopicInstead(int64_t context) {
  if (InEnglish()) return U"Context " + Number(context) + U" has no topic: here is the first one";
  return U"Le contexte " + Number(context) + U" n'a pas de topic: voici le premier";
}

std::string NoScreenCopy() {
  return InChosenLanguage("l'écran du programme ne se laisse pas copier",
                          "the program's screen cannot be copied");
}

std::string NoWindow() {
  return InChosenLanguage("curses ne peut pas ouvrir la fenêtre d'aide",
                          "curses cannot open the help window");
}

std::string WindowOutOfMemory() {
  return InChosenLanguage("mémoire insuffisante pour la fenêtre d'aide",
                          "not enough memory for the help window");
}

}  // namespace glosaview::browser_texts
