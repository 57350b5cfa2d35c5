#include "glosaview/reader/reader_texts.h"

#include <cstdio>

#include "glosa/host/host.h"
#include "glosaview/reader/shown_text.h"

namespace glosaview::reader_texts {

namespace {

std::string Number(int64_t value) {
  return std::to_string(value);
}

std::string Hex(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

std::string BeforeIndex(int64_t bytesLeft, int64_t indexOffset) {
  return "il ne reste que " + ByteCount(bytesLeft) + " avant l'index (octet " +
         Number(indexOffset) + ")";
}

}  // namespace

std::string ByteCount(int64_t count) {
  return Number(count) + (count > -2 && count < 2 ? " octet" : " octets");
}

std::string ErrorLine(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem) {
  return "Erreur: " + ProblemAt(fileName, offset, problem);
}

std::string ProblemAt(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem) {
  std::string line(fileName);
  if (offset) line += ", octet " + Number(*offset);
  return line + ": " + std::string(problem);
}

std::string WarningLine(std::string_view fileName, std::string_view problem) {
  return "Attention: " + std::string(fileName) + ": " + std::string(problem);
}

std::string FindingLine(std::string_view fileName, std::string_view place, std::string_view what) {
  return std::string(fileName) + ": " + std::string(place) + ": " + std::string(what);
}

std::string TopicPlace(const HelpFile& file, const Topic& topic) {
  const std::optional<std::string> name = TopicName(file, topic);
  std::string place = "topic " + (name ? ShownText(*name) : "à l'octet " + Number(topic.Offset));
  if (topic.Contexts.empty()) return place + " (sans contexte)";
  place += topic.Contexts.size() == 1 ? " (contexte " : " (contextes ";
  for (std::size_t i = 0; i < topic.Contexts.size(); ++i) {
    place += (i == 0 ? "" : ", ") + Number(topic.Contexts[i]);
  }
  return place + ")";
}

std::string NamePlace(std::string_view name, uint16_t context) {
  return "nom " + std::string(name) + " (contexte " + Number(context) + ")";
}

std::string OpenFailed(int hostError) {
  switch (hostError) {
    case glosa::HostFileNotFound:
      return "fichier introuvable";
    case glosa::HostPathNotFound:
      return "chemin introuvable";
    case glosa::HostTooManyOpenFiles:
      return "trop de fichiers ouverts";
    case glosa::HostAccessDenied:
      return "accès refusé";
    default:
      return "ouverture impossible (erreur " + Number(hostError) + ")";
  }
}

std::string ReadFailed(int hostError) {
  return "lecture impossible (erreur " + Number(hostError) + ")";
}

std::string FileTooLarge(int64_t size, int64_t limit) {
  return "fichier de " + ByteCount(size) + ", plus que les " + Number(limit) +
         " qu'un fichier d'aide peut avoir ici";
}

std::string FileShrank(int64_t expected, int64_t got) {
  return "le fichier a raccourci pendant la lecture (" + ByteCount(got) + " lus sur " +
         Number(expected) + ")";
}

std::string OutOfMemory() {
  return "mémoire insuffisante pour lire ce fichier";
}

std::string FileTooShort(int64_t size) {
  return "fichier de " + ByteCount(size) +
         ", trop court pour l'en-tête de 12 octets d'un fichier d'aide";
}

std::string NoMagic(std::string_view firstBytes) {
  return "pas un fichier d'aide: signature " + Hex(firstBytes) + " au lieu de 5A 4B 51 57 (ZKQW)";
}

std::string SizeFieldDisagrees(int64_t field, int64_t fileSize) {
  return "l'en-tête annonce " + ByteCount(field) + " après ce champ, le fichier de " +
         ByteCount(fileSize) + " en a " + Number(fileSize - 8);
}

std::string IndexOutsideFile(int64_t indexOffset, int64_t fileSize) {
  return "l'index serait à l'octet " + Number(indexOffset) +
         ", hors de la place qu'il peut prendre (12 à " + Number(fileSize - 4) + ")";
}

std::string IndexWrongType(uint16_t typeId) {
  return "enregistrement de type " + Number(typeId) + " là où l'index (type 10001) commence";
}

std::string IndexTooLong(uint16_t count, uint16_t limit) {
  return "l'index annonce " + Number(count) + " entrées, plus que les " + Number(limit) +
         " qu'il peut tenir";
}

std::string IndexCountDisagrees(uint16_t count, int64_t bytesLeft) {
  return "l'index annonce " + Number(count) + " entrées (" + ByteCount(4 * int64_t{count}) +
         "), la fin du fichier en a " + Number(bytesLeft);
}

std::string EntryOutsideFile(uint16_t context, int64_t target) {
  return "l'entrée du contexte " + Number(context) + " mène hors du fichier (octet " +
         Number(target) + ")";
}

std::string EntryInHeader(uint16_t context, int64_t target) {
  return "l'entrée du contexte " + Number(context) + " mène dans l'en-tête (octet " +
         Number(target) + ")";
}

std::string EntryInIndex(uint16_t context, int64_t target) {
  return "l'entrée du contexte " + Number(context) + " mène dans l'index (octet " + Number(target) +
         ")";
}

std::string EntryInsideTopic(uint16_t context, int64_t target, int64_t topicOffset) {
  return "l'entrée du contexte " + Number(context) + " mène à l'octet " + Number(target) +
         ", au milieu du topic de l'octet " + Number(topicOffset);
}

std::string TopicWrongType(uint16_t typeId) {
  return "enregistrement de type " + Number(typeId) + " là où un topic (type 10000) commence";
}

std::string NegativeParagraphCount(int16_t count) {
  return "nombre de paragraphes négatif (" + Number(count) + ")";
}

std::string NegativeReferenceCount(int16_t count) {
  return "nombre de références négatif (" + Number(count) + ")";
}

std::string TooManyParagraphs(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  return "le topic de l'octet " + Number(topicOffset) + " annonce " + Number(count) +
         " paragraphes, " + BeforeIndex(bytesLeft, indexOffset);
}

std::string TooManyReferences(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  return "le topic de l'octet " + Number(topicOffset) + " annonce " + Number(count) +
         " références de 5 octets, " + BeforeIndex(bytesLeft, indexOffset);
}

std::string ParagraphTextPastEnd(int64_t topicOffset, int paragraph, uint16_t size,
                                 int64_t bytesLeft, int64_t indexOffset) {
  return "le paragraphe " + Number(paragraph) + " du topic de l'octet " + Number(topicOffset) +
         " annonce " + ByteCount(size) + " de texte, " + BeforeIndex(bytesLeft, indexOffset);
}

std::string TopicRecordPastEnd(int64_t topicOffset, int64_t indexOffset) {
  return "le topic de l'octet " + Number(topicOffset) +
         " est tronqué: il dépasse le début de l'index (octet " + Number(indexOffset) + ")";
}

std::string BadWrapFlag(int paragraph, uint8_t flag) {
  return "paragraphe " + Number(paragraph) + ": indicateur de retour à la ligne " + Number(flag) +
         ", 0 ou 1 attendu";
}

std::string ReferenceOutsideText(int reference, uint16_t offset, uint8_t length,
                                 int64_t textLength) {
  return "la référence " + Number(reference) + " (position " + Number(offset) + ", longueur " +
         Number(length) + ") sort du texte du topic (" + ByteCount(textLength) + ")";
}

std::string UnitNotGlosaLayout(int line, std::string_view expected) {
  return "ligne " + Number(line) + ": pas une unité écrite par GLOSA (" + std::string(expected) +
         " attendu); les contextes sont montrés par leur numéro";
}

std::string UnitLineExpected() {
  return "«unit NOM;»";
}

std::string ConstantLineExpected() {
  return "une constante «  hcNOM = NUMÉRO;»";
}

std::string LineExpected(std::string_view line) {
  return line.empty() ? "une ligne vide" : "«" + std::string(line) + "»";
}

std::string EndAfterUnit() {
  return "la fin du fichier après «end.»";
}

}  // namespace glosaview::reader_texts
