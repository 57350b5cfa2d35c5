#include "glosaview/check/check_texts.h"

namespace glosaview::check_texts {

std::string ReferenceUnresolved(int reference, std::string_view text) {
  return "la référence " + std::to_string(reference) + " «" + std::string(text) +
         "» ne mène nulle part: son nom n'a jamais été défini";
}

std::string ReferenceWithoutTopic(int reference, std::string_view text, uint16_t context) {
  return "la référence " + std::to_string(reference) + " «" + std::string(text) +
         "» mène au contexte " + std::to_string(context) + ", qui n'a pas de topic";
}

std::string TopicWithoutContext() {
  return "aucun contexte ne mène à ce topic: une application ne peut pas l'ouvrir";
}

std::string TopicUnreachable(uint16_t lowContexts) {
  return "inaccessible: aucune référence depuis le premier topic ni aucun contexte bas (0 à " +
         std::to_string(lowContexts - 1) + ") n'y mène";
}

std::string ContextShared(uint16_t context, std::string_view names) {
  return "les noms " + std::string(names) + " partagent le contexte " + std::to_string(context) +
         ": l'index n'en garde que le dernier topic";
}

std::string IdentifierShared(std::string_view identifier, uint16_t otherContext) {
  return "la constante " + std::string(identifier) +
         " a le même identificateur que celle du contexte " + std::to_string(otherContext) +
         ": un compilateur Pascal refuse l'unité";
}

std::string NotPascalIdentifier(std::string_view identifier) {
  return "«" + std::string(identifier) +
         "» n'est pas un identificateur Pascal: un compilateur Pascal refuse l'unité";
}

std::string NameWithoutTopic() {
  return "aucun topic du fichier n'a ce contexte";
}

std::string FixedLineTooWide(int paragraph, int line, std::size_t columns, int width) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) + ": " +
         std::to_string(columns) + " colonnes, plus que les " + std::to_string(width) + " permises";
}

}  // namespace glosaview::check_texts
