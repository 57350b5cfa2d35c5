#include "glosaview/export/site_texts.h"

#include <cerrno>

namespace glosaview::site_texts {

std::string ErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return "fichier ou dossier absent";
    case EACCES:
    case EPERM:
      return "accès refusé";
    case ENOSPC:
    case EDQUOT:
      return "disque plein";
    case EROFS:
      return "disque en lecture seule";
    case ENOTDIR:
      return "un élément du chemin n'est pas un dossier";
    case EISDIR:
      return "c'est un dossier";
    case ENAMETOOLONG:
      return "nom trop long";
    case EEXIST:
      return "le nom est déjà pris";
    case EFBIG:
      return "fichier trop grand";
    case EIO:
      return "erreur d'entrée-sortie";
    default:
      return "erreur système " + std::to_string(error);
  }
}

std::string FolderNotMade(int error) {
  return "création du dossier impossible (" + ErrorReason(error) + ")";
}

std::string FolderNotOpened(int error) {
  return "ouverture du dossier impossible (" + ErrorReason(error) + ")";
}

std::string WriteFailed(int error) {
  return "écriture impossible (" + ErrorReason(error) + ")";
}

std::string RemoveFailed(int error) {
  return "suppression impossible (" + ErrorReason(error) + ")";
}

std::string NotOurs(std::size_t others) {
  std::string problem = "existe déjà et n'a pas été écrit par glosaview";
  if (others == 1) problem += " (comme 1 autre fichier)";
  if (others > 1) problem += " (comme " + std::to_string(others) + " autres fichiers)";
  return problem + "; --force pour le remplacer";
}

std::string NotAFile() {
  return "n'est pas un fichier et ne peut pas être remplacé";
}

std::string ContextTitle(uint16_t context) {
  return "Contexte " + std::to_string(context);
}

std::string UnnumberedTitle(int32_t offset) {
  return "Topic sans numéro (octet " + std::to_string(offset) + ")";
}

std::string IndexTitle() {
  return "Index des topics";
}

std::string ByName() {
  return "Par nom";
}

std::string ByNumber() {
  return "Par numéro de contexte";
}

std::string Unnumbered() {
  return "Topics sans numéro";
}

std::string ContextHeading() {
  return "Contexte";
}

std::string TopicHeading() {
  return "Topic";
}

std::string FirstTopic() {
  return "Premier topic:";
}

std::string SearchLabel() {
  return "Chercher dans l'aide";
}

std::string SearchPlaceholder() {
  return "Chercher…";
}

std::string NoResult() {
  return "Aucun topic ne contient ce texte";
}

std::string BrokenUndefined() {
  return "Référence qui ne mène nulle part: son nom n'a jamais été défini";
}

std::string BrokenNoTopic(uint16_t context) {
  return "Référence vers le contexte " + std::to_string(context) + ", qui n'a pas de topic";
}

std::string ContextsOf(std::string_view numbers, std::size_t count) {
  return (count == 1 ? "Contexte " : "Contextes ") + std::string(numbers);
}

}  // namespace glosaview::site_texts
