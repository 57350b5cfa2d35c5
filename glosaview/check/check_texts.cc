/*
 * Words the findings and notes of the checker in French or English. The functions return only what
 * is wrong, or in one case a place; the checker joins these to a file name and a place to make a
 * full line. Names and quoted text are inserted as they come, so callers pass them already made
 * fit to show. Where the word order allows, only fragments are translated; elsewhere each language
 * has its whole sentence.
 */
#include "glosaview/check/check_texts.h"

#include "glosaview/reader/text_language.h"

namespace glosaview::check_texts {

namespace {

// Reference(2, "Keys") gives "reference 2 «Keys»" in English; the callers append the verb, hence
// the leading blank in their texts.
std::string Reference(int reference, std::string_view text) {
  return InChosenLanguage<std::string>("la référence ", "reference ") + std::to_string(reference) +
         " «" + std::string(text) + "»";
}

// A tail for the three messages about names; it brings its own colon, so nothing should come
// between it and the message.
std::string UnitRefused() {
  return InChosenLanguage(": un compilateur Pascal refuse l'unité",
                          ": a Pascal compiler refuses the unit");
}

}  // namespace

std::string ReferenceUnresolved(int reference, std::string_view text) {
  return Reference(reference, text) +
         InChosenLanguage(" ne mène nulle part: son nom n'a jamais été défini",
                          " leads nowhere: its name was never defined");
}

// For example "reference 2 «Keys» leads to context 12, which has no topic".
std::string ReferenceWithoutTopic(int reference, std::string_view text, uint16_t context) {
  return Reference(reference, text) + InChosenLanguage(" mène au contexte ", " leads to context ") +
         std::to_string(context) +
         InChosenLanguage(", qui n'a pas de topic", ", which has no topic");
}

std::string TopicWithoutContext() {
  return InChosenLanguage("aucun contexte ne mène à ce topic: une application ne peut pas l'ouvrir",
                          "no context leads to this topic: an application cannot open it");
}

// Goes to the report's notes, not its findings, hence the word that opens it.
std::string TopicNotBrowsed() {
  return InChosenLanguage(
      "remarque: on n'y arrive pas en suivant les références depuis le premier topic, seulement "
      "par son contexte",
      "note: following the references from the first topic does not reach it, only its context "
      "does");
}

// The names arrive already joined into one text.
std::string ContextShared(uint16_t context, std::string_view names) {
  if (InEnglish()) {
    return "the names " + std::string(names) + " share context " + std::to_string(context) +
           ": the index keeps only the last topic";
  }
  return "les noms " + std::string(names) + " partagent le contexte " + std::to_string(context) +
         ": l'index n'en garde que le dernier topic";
}

// The other context is that of the first constant with this identifier, so a third one also points
// to the first.
std::string IdentifierShared(std::string_view identifier, uint16_t otherContext) {
  if (InEnglish()) {
    return "the constant " + std::string(identifier) +
           " has the same identifier as that of context " + std::to_string(otherContext) +
           UnitRefused();
  }
  return "la constante " + std::string(identifier) +
         " a le même identificateur que celle du contexte " + std::to_string(otherContext) +
         UnitRefused();
}

std::string NotPascalIdentifier(std::string_view identifier) {
  return "«" + std::string(identifier) +
         InChosenLanguage("» n'est pas un identificateur Pascal", "» is not a Pascal identifier") +
         UnitRefused();
}

// A place, not a finding: it stands where a topic's place would for a fault in the unit's own
// name.
std::string UnitPlace(std::string_view unit) {
  return InChosenLanguage<std::string>("unité ", "unit ") + std::string(unit);
}

std::string UnitNameRefused() {
  return InChosenLanguage<std::string>("ce nom n'est pas un identificateur Pascal",
                                       "this name is not a Pascal identifier") +
         UnitRefused();
}

// Says "this context" without a number because the place before it already gives the name and its
// value.
std::string NameWithoutTopic() {
  return InChosenLanguage("aucun topic du fichier n'a ce contexte",
                          "no topic of the file has this context");
}

// Paragraph and line count from 1; width is the limit, which a line may reach but not pass.
std::string FixedLineTooWide(int paragraph, int line, std::size_t columns, int width) {
  if (InEnglish()) {
    return "paragraph " + std::to_string(paragraph) + ", line " + std::to_string(line) + ": " +
           std::to_string(columns) + " columns, more than the " + std::to_string(width) +
           " allowed";
  }
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) + ": " +
         std::to_string(columns) + " colonnes, plus que les " + std::to_string(width) + " permises";
}

}  // namespace glosaview::check_texts
