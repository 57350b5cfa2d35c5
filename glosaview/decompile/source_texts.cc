#include "glosaview/decompile/source_texts.h"

#include "glosaview/reader/reader_texts.h"

namespace glosaview::source_texts {

std::string Summary(std::string_view fileName, std::size_t problems) {
  return "Erreur: " + std::string(fileName) + ": " + std::to_string(problems) +
         (problems < 2 ? " point" : " points") +
         " qu'aucune source ne redonne; la source écrite est la plus proche";
}

std::string NoTopics() {
  return "aucun topic: GLOSA en écrit toujours au moins un";
}

std::string IndexLength(std::size_t entries, std::size_t expected) {
  return "l'index a " + std::to_string(entries) + " entrées, GLOSA en écrit " +
         std::to_string(expected) + " pour ces contextes";
}

std::string HeaderTooLong(std::size_t length, std::size_t limit, std::size_t left) {
  return "la ligne d'en-tête aurait " + std::to_string(length) + " caractères, plus que les " +
         std::to_string(limit) + " d'une ligne; " + std::to_string(left) +
         (left < 2 ? " nom n'y est pas écrit" : " noms n'y sont pas écrits") +
         ", et leurs contextes ne mènent plus à ce topic";
}

std::string SameName(std::string_view name) {
  return "deux constantes de l'unité s'appellent hc" + std::string(name);
}

std::string NotAName() {
  return "ce nom ne s'écrit pas comme un seul nom dans une ligne d'en-tête";
}

std::string ContextWithoutName(uint16_t context, std::string_view name) {
  return "le contexte " + std::to_string(context) +
         " n'a pas de nom dans l'unité; il revient sous le nom " + std::string(name);
}

std::string NameWithoutTopic() {
  return "aucun topic du fichier n'a ce contexte: aucune source ne redonne ce nom";
}

std::string ReferenceTarget(int reference, uint16_t context) {
  return "la référence " + std::to_string(reference) + " mène au contexte " +
         std::to_string(context) + ", qu'aucun topic n'a: une source ne peut pas y mener";
}

std::string ReferenceNameless(int reference, uint16_t context) {
  return "la référence " + std::to_string(reference) + " mène au contexte " +
         std::to_string(context) + ", dont aucun nom ne s'écrit dans une référence";
}

std::string ReferenceOnNoLine(int reference) {
  return "la référence " + std::to_string(reference) + " ne tombe sur aucune ligne du texte";
}

std::string ReferenceOverlaps(int reference) {
  return "la référence " + std::to_string(reference) + " commence avant la fin de la précédente";
}

std::string ReferenceText(int reference, std::string_view shown, std::string_view what) {
  return "la référence " + std::to_string(reference) + " «" + std::string(shown) + "» contient " +
         std::string(what) + ": son texte ne s'écrit pas entre accolades";
}

std::string ReferenceCut(int reference, std::string_view shown, std::size_t kept) {
  return "la référence " + std::to_string(reference) + " «" + std::string(shown) +
         "» ne tient pas sur une ligne de source: son texte est coupé après " +
         std::to_string(kept) + " caractères";
}

std::string TopicTooLong(std::size_t size) {
  return "le texte du topic a " + reader_texts::ByteCount(static_cast<int64_t>(size)) +
         ", plus que ne comptent les positions des références (65535)";
}

std::string TooManyReferences(std::size_t count, int limit) {
  return std::to_string(count) + " références, plus que les " + std::to_string(limit) +
         " d'un topic";
}

std::string ParagraphTooLong(int paragraph, std::size_t size, std::size_t limit) {
  return "le paragraphe " + std::to_string(paragraph) + " a " +
         reader_texts::ByteCount(static_cast<int64_t>(size)) + ", plus que les " +
         std::to_string(limit) + " d'un paragraphe";
}

std::string ParagraphsJoin(int paragraph) {
  return "le paragraphe " + std::to_string(paragraph) +
         " suit le précédent sans ligne vide ni changement de retrait";
}

std::string ParagraphEmpty(int paragraph) {
  return "le paragraphe " + std::to_string(paragraph) + " n'a pas de texte après ses lignes vides";
}

std::string ParagraphEnd(int paragraph, std::string_view expected) {
  return "le paragraphe " + std::to_string(paragraph) + " ne finit pas par " +
         std::string(expected);
}

std::string LineEndInWrapping(int paragraph) {
  return "le paragraphe " + std::to_string(paragraph) +
         ", ajusté, a un retour à la ligne dans son texte";
}

namespace {

std::string LineTooLong(int paragraph, int line, std::size_t length, std::size_t limit) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) + ": " +
         std::to_string(length) + " caractères, plus que les " + std::to_string(limit) +
         " d'une ligne de source";
}

}  // namespace

std::string LineSplit(int paragraph, int line, std::size_t length, std::size_t limit, int lines) {
  return LineTooLong(paragraph, line, length, limit) + "; elle est écrite sur " +
         std::to_string(lines) + " lignes";
}

std::string LineCut(int paragraph, int line, std::size_t length, std::size_t limit,
                    std::size_t kept) {
  return LineTooLong(paragraph, line, length, limit) + "; elle est coupée après " +
         std::to_string(kept) + " caractères";
}

std::string LineFeed(int paragraph, int line) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) +
         ": un saut de ligne (octet 10) y finirait la ligne";
}

std::string EndOfSourceLine(int paragraph, int line) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) +
         ": une ligne du seul octet 26 finirait le paragraphe";
}

std::string WrappingLineStart(int paragraph, int line, std::string_view first) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) +
         ": une ligne ajustée " +
         (first.empty() ? std::string("ne peut pas être vide")
                        : "ne peut pas commencer par «" + std::string(first) + "»");
}

std::string FixedLineStart(int paragraph, int line) {
  return "paragraphe " + std::to_string(paragraph) + ", ligne " + std::to_string(line) +
         ": une ligne fixe doit commencer par une espace";
}

std::string BlankCharacter() {
  return "une espace";
}

std::string LineFeedCharacter() {
  return "un saut de ligne";
}

std::string LineEndCharacter() {
  return "un retour à la ligne";
}

std::string MarkupCharacter(char markup) {
  return "«" + std::string(1, markup) + "»";
}

std::string BraceFirst() {
  return "«{» en tête";
}

}  // namespace glosaview::source_texts
