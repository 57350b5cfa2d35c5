#include "glosaview/decompile/source_texts.h"

#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/text_language.h"

namespace glosaview::source_texts {

namespace {

// Carries the French article because the paragraph is the subject of the sentence that follows:
// "le paragraphe 2 suit le précédent". LinePlace leaves the article out, since there the paragraph
// is part of a label.
std::string Paragraph(int paragraph) {
  return InChosenLanguage<std::string>("le paragraphe ", "paragraph ") + std::to_string(paragraph);
}

// The number counts the topic's references from 1 in their stored order, as
// SourceWriter::References numbers them, so 1 is the first one and not index 0.
std::string Reference(int reference) {
  return InChosenLanguage<std::string>("la référence ", "reference ") + std::to_string(reference);
}

// "paragraphe 2, ligne 3: ", where a line of the source would go wrong.
std::string LinePlace(int paragraph, int line) {
  // Ends in a colon and a blank, so callers append their sentence without a separator of their
  // own.
  return InChosenLanguage<std::string>("paragraphe ", "paragraph ") + std::to_string(paragraph) +
         InChosenLanguage(", ligne ", ", line ") + std::to_string(line) + ": ";
}

}  // namespace

std::string Summary(std::string_view fileName, std::size_t problems) {
  // The word forms go in as French singular and plural, then English singular and plural. "point"
  // serves both languages, so the pairs look like a repetition here; IndexLength shows the order
  // better.
  const std::string counted =
      Counted(static_cast<int64_t>(problems), "point", "points", "point", "points");
  if (InEnglish()) {
    return "Error: " + std::string(fileName) + ": " + counted +
           " that no source gives back; the source written is the closest";
  }
  return "Erreur: " + std::string(fileName) + ": " + counted +
         " qu'aucune source ne redonne; la source écrite est la plus proche";
}

std::string NoTopics() {
  return InChosenLanguage("aucun topic: GLOSA en écrit toujours au moins un",
                          "no topic: GLOSA always writes at least one");
}

// Both counts have the same type, so swapping them would compile and turn the sentence round. An
// index of 30 entries whose highest context is 11 gives "l'index a 30 entrées, GLOSA en écrit 20
// pour ces contextes".
std::string IndexLength(std::size_t entries, std::size_t expected) {
  const std::string counted =
      Counted(static_cast<int64_t>(entries), "entrée", "entrées", "entry", "entries");
  if (InEnglish()) {
    return "the index has " + counted + ", GLOSA writes " + std::to_string(expected) +
           " for these contexts";
  }
  return "l'index a " + counted + ", GLOSA en écrit " + std::to_string(expected) +
         " pour ces contextes";
}

// The length is that of the header with all its names, not of the line that was written, so it
// exceeds the limit even though the written line keeps to it. With 325, 253 and 3 the text says
// that 3 names of a 325 character header are missing.
std::string HeaderTooLong(std::size_t length, std::size_t limit, std::size_t left) {
  // SourceWriter::Header calls this with at least one name left out, so the singular stands for
  // exactly one.
  const bool one = left < 2;
  if (InEnglish()) {
    return "the header line would have " + std::to_string(length) + " characters, more than the " +
           std::to_string(limit) + " of a line; " + std::to_string(left) +
           (one ? " name is" : " names are") +
           " not written there, and their contexts no longer lead to this topic";
  }
  return "la ligne d'en-tête aurait " + std::to_string(length) + " caractères, plus que les " +
         std::to_string(limit) + " d'une ligne; " + std::to_string(left) +
         (one ? " nom n'y est pas écrit" : " noms n'y sont pas écrits") +
         ", et leurs contextes ne mènent plus à ce topic";
}

// The name comes without its prefix: topic name A is the constant hcA in the unit, and "hc" is
// added here.
std::string SameName(std::string_view name) {
  return InChosenLanguage<std::string>("deux constantes de l'unité s'appellent hc",
                                       "two constants of the unit are called hc") +
         std::string(name);
}

std::string NotAName() {
  return InChosenLanguage("ce nom ne s'écrit pas comme un seul nom dans une ligne d'en-tête",
                          "this name cannot be written as one name in a header line");
}

// The name is the one the source will use instead, such as Context11 for context 11.
std::string ContextWithoutName(uint16_t context, std::string_view name) {
  if (InEnglish()) {
    return "context " + std::to_string(context) +
           " has no name in the unit; it comes back under the name " + std::string(name);
  }
  return "le contexte " + std::to_string(context) +
         " n'a pas de nom dans l'unité; il revient sous le nom " + std::string(name);
}

// Neither the name nor its number is in this text; the place in front of it holds both, as in "nom
// Lost (contexte 5)".
std::string NameWithoutTopic() {
  return InChosenLanguage("aucun topic du fichier n'a ce contexte: aucune source ne redonne ce nom",
                          "no topic of the file has this context: no source gives this name back");
}

// For a target that no topic has. SourceWriter::TargetName picks ReferenceNameless instead when a
// topic does have the context but no name for it can stand in a reference; in both cases the
// reference is written with the unresolved name.
std::string ReferenceTarget(int reference, uint16_t context) {
  return Reference(reference) + InChosenLanguage(" mène au contexte ", " leads to context ") +
         std::to_string(context) +
         InChosenLanguage(", qu'aucun topic n'a: une source ne peut pas y mener",
                          ", which no topic has: a source cannot lead there");
}

std::string ReferenceNameless(int reference, uint16_t context) {
  return Reference(reference) + InChosenLanguage(" mène au contexte ", " leads to context ") +
         std::to_string(context) +
         InChosenLanguage(", dont aucun nom ne s'écrit dans une référence",
                          ", of which no name can be written in a reference");
}

std::string ReferenceOnNoLine(int reference) {
  return Reference(reference) +
         InChosenLanguage(" ne tombe sur aucune ligne du texte", " falls on no line of the text");
}

std::string ReferenceOverlaps(int reference) {
  return Reference(reference) + InChosenLanguage(" commence avant la fin de la précédente",
                                                 " begins before the end of the one before");
}

// The last argument is a phrase with its own article, such as BlankCharacter() or BraceFirst(), so
// it must already be in the chosen language.
std::string ReferenceText(int reference, std::string_view shown, std::string_view what) {
  return Reference(reference) + " «" + std::string(shown) +
         InChosenLanguage("» contient ", "» holds ") + std::string(what) +
         InChosenLanguage(": son texte ne s'écrit pas entre accolades",
                          ": its text cannot be written between braces");
}

std::string ReferenceCut(int reference, std::string_view shown, std::size_t kept) {
  return Reference(reference) + " «" + std::string(shown) +
         InChosenLanguage("» ne tient pas sur une ligne de source: son texte est coupé après ",
                          "» does not fit on a source line: its text is cut after ") +
         std::to_string(kept) + InChosenLanguage(" caractères", " characters");
}

// This tells of the cut once for the topic; ReferencePastCut tells of a single reference lost by
// it.
std::string TopicTooLong(std::size_t size, std::size_t kept) {
  return InChosenLanguage<std::string>("le texte du topic a ", "the topic's text has ") +
         reader_texts::ByteCount(static_cast<int64_t>(size)) +
         InChosenLanguage(
             ", plus que ne comptent les positions des références: il est coupé "
             "après ",
             ", more than the positions of references count: it is cut after ") +
         reader_texts::ByteCount(static_cast<int64_t>(kept));
}

std::string ReferencePastCut(int reference) {
  return Reference(reference) +
         InChosenLanguage(" se trouve après la coupure du texte: elle est omise",
                          " lies past the cut of the text: it is left out");
}

std::string TooManyReferences(std::size_t count, int limit) {
  return std::to_string(count) +
         InChosenLanguage(" références, plus que les ", " references, more than the ") +
         std::to_string(limit) + InChosenLanguage(" d'un topic", " of a topic");
}

// The size gets its unit from ByteCount while the limit is a bare number, so both must be in
// bytes.
std::string ParagraphTooLong(int paragraph, std::size_t size, std::size_t limit) {
  return Paragraph(paragraph) + InChosenLanguage(" a ", " has ") +
         reader_texts::ByteCount(static_cast<int64_t>(size)) +
         InChosenLanguage(", plus que les ", ", more than the ") + std::to_string(limit) +
         InChosenLanguage(" d'un paragraphe", " of a paragraph");
}

// Named after the later paragraph of the two: the second of a topic gives "le paragraphe 2 suit le
// précédent".
std::string ParagraphsJoin(int paragraph) {
  return Paragraph(paragraph) +
         InChosenLanguage(" suit le précédent sans ligne vide ni changement de retrait",
                          " follows the one before with no empty line and no change of indent");
}

std::string ParagraphEmpty(int paragraph) {
  return Paragraph(paragraph) + InChosenLanguage(" n'a pas de texte après ses lignes vides",
                                                 " has no text after its empty lines");
}

// What is expected is a phrase like LineEndCharacter(), giving "ne finit pas par un retour à la
// ligne".
std::string ParagraphEnd(int paragraph, std::string_view expected) {
  return Paragraph(paragraph) + InChosenLanguage(" ne finit pas par ", " does not end with ") +
         std::string(expected);
}

std::string LineEndInWrapping(int paragraph) {
  return Paragraph(paragraph) + InChosenLanguage(", ajusté, a un retour à la ligne dans son texte",
                                                 ", wrapping, has a line end in its text");
}

namespace {

// The half that LineSplit and LineCut share. It stops without punctuation, because both go on with
// a semicolon and what was done with the line.
std::string LineTooLong(int paragraph, int line, std::size_t length, std::size_t limit) {
  return LinePlace(paragraph, line) + std::to_string(length) +
         InChosenLanguage(" caractères, plus que les ", " characters, more than the ") +
         std::to_string(limit) + InChosenLanguage(" d'une ligne de source", " of a source line");
}

}  // namespace

// A line of 301 characters against a limit of 253 reads "301 caractères, plus que les 253 d'une
// ligne de source; elle est écrite sur 2 lignes".
std::string LineSplit(int paragraph, int line, std::size_t length, std::size_t limit, int lines) {
  return LineTooLong(paragraph, line, length, limit) +
         InChosenLanguage("; elle est écrite sur ", "; it is written on ") + std::to_string(lines) +
         InChosenLanguage(" lignes", " lines");
}

// Length, limit and kept share a type, so their order is all that keeps the sentence true.
std::string LineCut(int paragraph, int line, std::size_t length, std::size_t limit,
                    std::size_t kept) {
  return LineTooLong(paragraph, line, length, limit) +
         InChosenLanguage("; elle est coupée après ", "; it is cut after ") + std::to_string(kept) +
         InChosenLanguage(" caractères", " characters");
}

// Lines of a help text end with a carriage return, so byte 10 can stand inside one; in the source,
// whose lines end with CR LF, it would break the line.
std::string LineFeed(int paragraph, int line) {
  return LinePlace(paragraph, line) +
         InChosenLanguage("un saut de ligne (octet 10) y finirait la ligne",
                          "a line feed (byte 10) would end the line there");
}

// SourceWriter writes such a line on purpose in place of a header without names, so the same line
// within a text would be taken for the end of its paragraph.
std::string EndOfSourceLine(int paragraph, int line) {
  return LinePlace(paragraph, line) +
         InChosenLanguage("une ligne du seul octet 26 finirait le paragraphe",
                          "a line of byte 26 alone would end the paragraph");
}

// An empty first argument means that the line itself is empty; otherwise it is the beginning that
// is not allowed, as "." in "ne peut pas commencer par «.»".
std::string WrappingLineStart(int paragraph, int line, std::string_view first) {
  if (InEnglish()) {
    return LinePlace(paragraph, line) + "a wrapping line " +
           (first.empty() ? std::string("cannot be empty")
                          : "cannot begin with «" + std::string(first) + "»");
  }
  return LinePlace(paragraph, line) + "une ligne ajustée " +
         (first.empty() ? std::string("ne peut pas être vide")
                        : "ne peut pas commencer par «" + std::string(first) + "»");
}

std::string FixedLineStart(int paragraph, int line) {
  return LinePlace(paragraph, line) +
         InChosenLanguage("une ligne fixe doit commencer par une espace",
                          "a fixed line must begin with a blank");
}

// This phrase and the ones below are no sentences: they bring their article and are put into
// ReferenceText or ParagraphEnd.
std::string BlankCharacter() {
  return InChosenLanguage("une espace", "a blank");
}

std::string LineFeedCharacter() {
  return InChosenLanguage("un saut de ligne", "a line feed");
}

std::string LineEndCharacter() {
  return InChosenLanguage("un retour à la ligne", "a line end");
}

// The quotation marks are UTF-8 and the character goes between them as a single byte, so it must
// be ASCII for the text to stay valid. It reads the same in both languages.
std::string MarkupCharacter(char markup) {
  return "«" + std::string(1, markup) + "»";
}

// Says where the brace stands because its position is what matters: the shown text "{he␣index" is
// reported for its first character.
std::string BraceFirst() {
  return InChosenLanguage("«{» en tête", "«{» first");
}

}  // namespace glosaview::source_texts
