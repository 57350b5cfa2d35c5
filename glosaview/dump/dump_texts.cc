/*
 * Builds the text of a help file dump, whole lines as well as fragments, in French or in English.
 * Each function asks for the chosen language anew when called, and nothing is kept between calls.
 * No text carries a line end, so the caller adds those and joins the fragments in order.
 */
#include "glosaview/dump/dump_texts.h"

#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/text_language.h"

namespace glosaview::dump_texts {

namespace {

std::string Number(int64_t value) {
  return std::to_string(value);
}

// Brings its own comma, so it goes straight after a word or a number: 120 gives ", byte 120".
std::string AtByte(int64_t offset) {
  return InChosenLanguage<std::string>(", octet ", ", byte ") + Number(offset);
}

}  // namespace

// The view is copied into a string first, since operator+ does not join a string and a
// string_view.
std::string FileLine(std::string_view fileName, int64_t size) {
  return InChosenLanguage<std::string>("fichier ", "file ") + std::string(fileName) + ", " +
         reader_texts::ByteCount(size);
}

std::string HeaderLine(int64_t sizeAfter, int64_t indexOffset) {
  if (InEnglish()) {
    return "header: signature ZKQW, " + Number(sizeAfter) +
           " bytes after the size, index at byte " + Number(indexOffset);
  }
  return "en-tête: signature ZKQW, " + Number(sizeAfter) +
         " octets après la taille, index à l'octet " + Number(indexOffset);
}

std::string NamesLine(std::string_view unitFile, std::string_view unit, std::size_t constants) {
  // Both French forms come before the English ones, singular first.
  const std::string counted =
      Counted(static_cast<int64_t>(constants), "constante", "constantes", "constant", "constants");
  if (InEnglish()) {
    return "names: " + std::string(unitFile) + ", unit " + std::string(unit) + ", " + counted;
  }
  return "noms: " + std::string(unitFile) + ", unité " + std::string(unit) + ", " + counted;
}

std::string NoNamesLine() {
  return InChosenLanguage("noms: aucun", "names: none");
}

// Ends in a comma and a blank, so another fragment has to follow: 3 and 120 give "topic 3, byte
// 120, ".
std::string TopicStart(int number, int64_t offset) {
  return "topic " + Number(number) + AtByte(offset) + ", ";
}

// Written in decimal: 0xFFFF would read "context 65535" here, so the caller has to choose
// UnresolvedTarget itself.
std::string Context(uint16_t context) {
  return InChosenLanguage<std::string>("contexte ", "context ") + Number(context);
}

std::string NoContext() {
  return InChosenLanguage("aucun contexte", "no context");
}

std::string UnresolvedTarget() {
  return InChosenLanguage("contexte FFFF, non résolu", "context FFFF, unresolved");
}

// The leading comma makes this a suffix to a text already begun.
std::string WithoutTopic() {
  return InChosenLanguage(", sans topic", ", no topic");
}

std::string ParagraphLine(int number, bool wraps, std::size_t size) {
  const std::string kind =
      InEnglish() ? (wraps ? "wrapping" : "fixed") : (wraps ? "ajusté" : "fixe");
  return InChosenLanguage<std::string>("  paragraphe ", "  paragraph ") + Number(number) + ", " +
         kind + ", " + reader_texts::ByteCount(static_cast<int64_t>(size));
}

// The length is printed as given, not measured from shown, so the two may differ.
std::string ReferenceLine(int number, std::string_view target, uint16_t offset, int length,
                          std::string_view shown) {
  return InChosenLanguage<std::string>("  référence ", "  reference ") + Number(number) + ": " +
         std::string(target) + ", position " + Number(offset) +
         InChosenLanguage(", longueur ", ", length ") + Number(length) + ", «" +
         std::string(shown) + "»";
}

std::string IndexLine(int64_t offset, std::size_t entries) {
  return "index" + AtByte(offset) + ", " +
         Counted(static_cast<int64_t>(entries), "entrée", "entrées", "entry", "entries");
}

// Unlike TopicStart it ends without a comma, so it can close a line.
std::string EntryTopic(std::size_t topic, int64_t offset) {
  return "topic " + std::to_string(topic) + AtByte(offset);
}

std::string EntryWithoutTopic() {
  return InChosenLanguage("aucun topic", "no topic");
}

std::string OutsideIndex() {
  return InChosenLanguage("hors de l'index", "outside the index");
}

}  // namespace glosaview::dump_texts
