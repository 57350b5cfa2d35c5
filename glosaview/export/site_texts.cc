/*
 * Gives the wording of the exported site and of the export's messages in French or English. Nearly
 * every function hands both versions to InChosenLanguage, French first, and the few that need more
 * than a choice of words ask InEnglish themselves. The choice is made anew at each call, so a
 * later change of language takes effect at once. The messages about folders and files put
 * ErrorReason's words in brackets after what failed.
 */
#include "glosaview/export/site_texts.h"

#include <cerrno>

#include "glosaview/reader/text_language.h"

namespace glosaview::site_texts {

// Takes the error number as an argument instead of reading errno, so the caller can save it before
// another call changes it.
std::string ErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return InChosenLanguage("fichier ou dossier absent", "no such file or folder");
    // Both codes mean a refusal to the user, so they share one text.
    case EACCES:
    case EPERM:
      return InChosenLanguage("accès refusé", "access denied");
    // A used-up quota is reported as a full disk.
    case ENOSPC:
    case EDQUOT:
      return InChosenLanguage("disque plein", "disk full");
    case EROFS:
      return InChosenLanguage("disque en lecture seule", "read-only disk");
    case ENOTDIR:
      return InChosenLanguage("un élément du chemin n'est pas un dossier",
                              "a part of the path is not a folder");
    case EISDIR:
      return InChosenLanguage("c'est un dossier", "it is a folder");
    case ENAMETOOLONG:
      return InChosenLanguage("nom trop long", "name too long");
    case EEXIST:
      return InChosenLanguage("le nom est déjà pris", "the name is taken");
    case EFBIG:
      return InChosenLanguage("fichier trop grand", "file too large");
    case EIO:
      return InChosenLanguage("erreur d'entrée-sortie", "input/output error");
    default:
      // A code without a text of its own still shows its number, so that it can be looked up: 22
      // gives "erreur système 22". The explicit std::string makes the chosen text something the
      // number can be appended to.
      return InChosenLanguage<std::string>("erreur système ", "system error ") +
             std::to_string(error);
  }
}

std::string FolderNotMade(int error) {
  // The opening bracket belongs to the translated part and the closing one is added after the
  // reason: ENOSPC gives "création du dossier impossible (disque plein)".
  return InChosenLanguage<std::string>("création du dossier impossible (",
                                       "cannot make the folder (") +
         ErrorReason(error) + ")";
}

std::string FolderNotOpened(int error) {
  return InChosenLanguage<std::string>("ouverture du dossier impossible (",
                                       "cannot open the folder (") +
         ErrorReason(error) + ")";
}

std::string WriteFailed(int error) {
  return InChosenLanguage<std::string>("écriture impossible (", "cannot write (") +
         ErrorReason(error) + ")";
}

std::string RemoveFailed(int error) {
  return InChosenLanguage<std::string>("suppression impossible (", "cannot remove (") +
         ErrorReason(error) + ")";
}

// others counts the further files in the same state, without the one the message is about. 0 adds
// nothing, 1 takes the singular, and 3 gives "(comme 3 autres fichiers)". A change of wording has
// to be made in both language branches.
std::string NotOurs(std::size_t others) {
  if (InEnglish()) {
    std::string problem = "exists already and was not written by glosaview";
    if (others == 1) problem += " (as 1 other file)";
    if (others > 1) problem += " (as " + std::to_string(others) + " other files)";
    return problem + "; --force to replace it";
  }
  std::string problem = "existe déjà et n'a pas été écrit par glosaview";
  if (others == 1) problem += " (comme 1 autre fichier)";
  if (others > 1) problem += " (comme " + std::to_string(others) + " autres fichiers)";
  return problem + "; --force pour le remplacer";
}

std::string NotAFile() {
  return InChosenLanguage("n'est pas un fichier et ne peut pas être remplacé",
                          "is not a file and cannot be replaced");
}

std::string ContextTitle(uint16_t context) {
  return InChosenLanguage<std::string>("Contexte ", "Context ") + std::to_string(context);
}

// The byte offset is what tells several topics without a number apart: 99 gives "Topic sans numéro
// (octet 99)".
std::string UnnumberedTitle(int32_t offset) {
  return InChosenLanguage<std::string>("Topic sans numéro (octet ",
                                       "Topic without a number (byte ") +
         std::to_string(offset) + ")";
}

std::string IndexTitle() {
  return InChosenLanguage("Index des topics", "Index of topics");
}

std::string ByName() {
  return InChosenLanguage("Par nom", "By name");
}

std::string ByNumber() {
  return InChosenLanguage("Par numéro de contexte", "By context number");
}

std::string Unnumbered() {
  return InChosenLanguage("Topics sans numéro", "Topics without a number");
}

std::string ContextHeading() {
  return InChosenLanguage("Contexte", "Context");
}

std::string TopicHeading() {
  // The word is the same in both languages, so there is nothing to choose.
  return "Topic";
}

std::string FirstTopic() {
  return InChosenLanguage("Premier topic:", "First topic:");
}

std::string SearchLabel() {
  return InChosenLanguage("Chercher dans l'aide", "Search the help");
}

std::string SearchPlaceholder() {
  return InChosenLanguage("Chercher…", "Search…");
}

std::string NoResult() {
  return InChosenLanguage("Aucun topic ne contient ce texte", "No topic holds this text");
}

std::string_view PageLanguage() {
  // These are language codes for the lang attribute, not words to show, and they must follow the
  // language of the other texts.
  return InChosenLanguage("fr", "en");
}

std::string NowhereHeading() {
  return InChosenLanguage("Références qui ne mènent nulle part", "References that lead nowhere");
}

std::string BrokenUndefined() {
  // Reads on after the reference's text and a colon, hence the small letter and no full stop.
  // BrokenNoTopic follows the same form.
  return InChosenLanguage("son nom n'a jamais été défini", "its name was never defined");
}

std::string BrokenNoTopic(uint16_t context) {
  // The number stands inside the sentence, so the language is asked twice, once for each side of
  // it.
  return InChosenLanguage<std::string>("elle mène au contexte ", "it leads to context ") +
         std::to_string(context) +
         InChosenLanguage(", qui n'a pas de topic", ", which has no topic");
}

// numbers is the finished list, such as "20, 21", and is not checked against count, which only
// chooses between singular and plural. A count of 0 takes the plural.
std::string ContextsOf(std::string_view numbers, std::size_t count) {
  const bool one = count == 1;
  // The view is turned into a string because a literal and a string_view cannot be joined with +.
  return (InEnglish() ? (one ? "Context " : "Contexts ") : (one ? "Contexte " : "Contextes ")) +
         std::string(numbers);
}

}  // namespace glosaview::site_texts
