/*
 * Turns the facts of a failed check or a finding into text in the chosen language. The functions
 * check nothing themselves: callers decide what is wrong and pass the numbers. Most return a bare
 * clause, which ErrorLine, ProblemAt, WarningLine or FindingLine then puts behind a file name.
 * InChosenLanguage takes the French text first and the English second; where numbers fall inside a
 * sentence, a branch on InEnglish() writes it whole in each language, so a change must be made in
 * both. The language is asked at each call, so a string already built keeps its own.
 */
#include "glosaview/reader/reader_texts.h"

#include <cstdio>
#include <span>

#include "glosa/host/host.h"
#include "glosaview/reader/shown_text.h"
#include "glosaview/reader/text_language.h"

namespace glosaview::reader_texts {

namespace {

// Widening to int64_t lets the small types through as numbers: a uint8_t flag of 7 gives "7",
// where appending it directly to a string would add the character with code 7.
std::string Number(int64_t value) {
  return std::to_string(value);
}

// Two capital digits a byte, with a blank between bytes and none at the ends; no bytes give an
// empty text.
std::string Hex(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    char pair[4];
    // Without the cast, a negative char would be widened with its sign: byte FF would become
    // FFFFFFFF and be cut to "FFF" by the buffer.
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

// Shared ending of the texts about a count or size that does not fit in front of the index. With
// 10 and 200 it gives "only 10 bytes are left before the index (byte 200)".
std::string BeforeIndex(int64_t bytesLeft, int64_t indexOffset) {
  if (InEnglish()) {
    return "only " + ByteCount(bytesLeft) + " are left before the index (byte " +
           Number(indexOffset) + ")";
  }
  return "il ne reste que " + ByteCount(bytesLeft) + " avant l'index (octet " +
         Number(indexOffset) + ")";
}

// "the topic at byte 57", "le topic de l'octet 57".
std::string TopicAt(int64_t topicOffset) {
  return InChosenLanguage<std::string>("le topic de l'octet ", "the topic at byte ") +
         Number(topicOffset);
}

std::string Entries(int64_t count) {
  return Counted(count, "entrée", "entrées", "entry", "entries");
}

std::string EntryOf(uint16_t context) {
  return InChosenLanguage<std::string>("l'entrée du contexte ", "the entry of context ") +
         Number(context);
}

}  // namespace

std::string ByteCount(int64_t count) {
  return Counted(count, "octet", "octets", "byte", "bytes");
}

// ReadError's constructor calls this to make its what() text, so the prefix is already in there
// and must not be added again when the error is printed.
std::string ErrorLine(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem) {
  return InChosenLanguage<std::string>("Erreur: ", "Error: ") +
         ProblemAt(fileName, offset, problem);
}

std::string ProblemAt(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem) {
  std::string line(fileName);
  // Tests whether an offset is present, not its value, so a fault at byte 0 still shows its place.
  if (offset) line += InChosenLanguage(", octet ", ", byte ") + Number(*offset);
  return line + ": " + std::string(problem);
}

std::string WarningLine(std::string_view fileName, std::string_view problem) {
  return InChosenLanguage<std::string>("Attention: ", "Warning: ") + std::string(fileName) + ": " +
         std::string(problem);
}

// Has no words of its own, so it needs no choice of language; place usually comes ready-made, as
// from TopicPlace or NamePlace.
std::string FindingLine(std::string_view fileName, std::string_view place, std::string_view what) {
  return std::string(fileName) + ": " + std::string(place) + ": " + std::string(what);
}

// The topic is an index into file.Topics and must be in range, since it is not checked here. An
// unnamed topic at byte 57 with contexts 10 and 11 gives "topic at byte 57 (contexts 10, 11)".
std::string TopicPlace(const HelpFile& file, std::size_t topic) {
  const std::optional<std::string> name = TopicName(file, topic);
  // The name still holds the bytes of code page 850, so it goes through ShownText before it joins
  // UTF-8 text.
  std::string place = "topic " + (name ? ShownText(*name)
                                       : InChosenLanguage<std::string>("à l'octet ", "at byte ") +
                                             Number(file.Topics.OffsetOf(topic)));
  const std::span<const uint16_t> contexts = file.Topics.ContextsOf(topic);
  // Returning here keeps the code below from opening a list with nothing in it.
  if (contexts.empty()) return place + InChosenLanguage(" (sans contexte)", " (no context)");
  const bool one = contexts.size() == 1;
  place +=
      InEnglish() ? (one ? " (context " : " (contexts ") : (one ? " (contexte " : " (contextes ");
  for (std::size_t i = 0; i < contexts.size(); ++i) {
    place += (i == 0 ? "" : ", ") + Number(contexts[i]);
  }
  return place + ")";
}

// Adds the name as it stands, without the ShownText that TopicPlace applies, so a caller holding
// raw bytes must convert them first.
std::string NamePlace(std::string_view name, uint16_t context) {
  return InChosenLanguage<std::string>("nom ", "name ") + std::string(name) +
         InChosenLanguage(" (contexte ", " (context ") + Number(context) + ")";
}

// Gives the common host errors their own words; any other code falls to the default, which keeps
// its number so that the cause can still be looked up.
std::string OpenFailed(int hostError) {
  switch (hostError) {
    case glosa::HostFileNotFound:
      return InChosenLanguage("fichier introuvable", "file not found");
    case glosa::HostPathNotFound:
      return InChosenLanguage("chemin introuvable", "path not found");
    case glosa::HostTooManyOpenFiles:
      return InChosenLanguage("trop de fichiers ouverts", "too many open files");
    case glosa::HostAccessDenied:
      return InChosenLanguage("accès refusé", "access denied");
    case glosa::HostNotRegularFile:
      return InChosenLanguage(
          "n'est pas un fichier ordinaire (un tube, un périphérique ou un dossier)",
          "is not a regular file (a pipe, a device or a folder)");
    case glosa::HostFileTooLarge:
      // The limit is taken from glosa::MaxFileSize, so the text follows that constant, whereas
      // FileTooLarge is told its limit by the caller.
      if (InEnglish()) {
        return "file of more than " + Number(glosa::MaxFileSize) +
               " bytes, more than the format allows";
      }
      return "fichier de plus de " + Number(glosa::MaxFileSize) +
             " octets, plus que le format n'en permet";
    default:
      return InChosenLanguage<std::string>("ouverture impossible (erreur ", "cannot open (error ") +
             Number(hostError) + ")";
  }
}

// Does not sort the codes as OpenFailed does: each one is shown by its number.
std::string ReadFailed(int hostError) {
  return InChosenLanguage<std::string>("lecture impossible (erreur ", "cannot read (error ") +
         Number(hostError) + ")";
}

std::string FileTooLarge(int64_t size, int64_t limit) {
  if (InEnglish()) {
    return "file of " + ByteCount(size) + ", more than the " + Number(limit) +
           " a help file may have here";
  }
  return "fichier de " + ByteCount(size) + ", plus que les " + Number(limit) +
         " qu'un fichier d'aide peut avoir ici";
}

// The text gives the two sizes in the opposite order to the parameters: FileShrank(100, 60) says
// "60 bytes read of 100". Both are int64_t, so the compiler would not notice a swap.
std::string FileShrank(int64_t expected, int64_t got) {
  if (InEnglish()) {
    return "the file shrank while it was read (" + ByteCount(got) + " read of " + Number(expected) +
           ")";
  }
  return "le fichier a raccourci pendant la lecture (" + ByteCount(got) + " lus sur " +
         Number(expected) + ")";
}

std::string OutOfMemory() {
  return InChosenLanguage("mémoire insuffisante pour lire ce fichier",
                          "not enough memory to read this file");
}

// The 12 is written into both sentences, and again as the lower bound in IndexOutsideFile; the
// three places have to agree.
std::string FileTooShort(int64_t size) {
  if (InEnglish()) {
    return "file of " + ByteCount(size) + ", too short for the 12-byte header of a help file";
  }
  return "fichier de " + ByteCount(size) +
         ", trop court pour l'en-tête de 12 octets d'un fichier d'aide";
}

// Shows as many bytes as it is given, so the caller cuts the signature out of the file. A file
// starting with "PK" and bytes 3 and 4 reads "signature 50 4B 03 04 instead of 5A 4B 51 57
// (ZKQW)".
std::string NoMagic(std::string_view firstBytes) {
  return InChosenLanguage<std::string>("pas un fichier d'aide: signature ",
                                       "not a help file: signature ") +
         Hex(firstBytes) +
         InChosenLanguage(" au lieu de 5A 4B 51 57 (ZKQW)", " instead of 5A 4B 51 57 (ZKQW)");
}

// The field counts the bytes that follow it, and it ends at byte 8, hence the subtraction. In a
// file of 100 bytes the right value is 92; a field of 100 is reported against that 92. The size
// must be at least 8, or the last number turns negative.
std::string SizeFieldDisagrees(int64_t field, int64_t fileSize) {
  if (InEnglish()) {
    return "the header announces " + ByteCount(field) + " after this field, the file of " +
           ByteCount(fileSize) + " has " + Number(fileSize - 8);
  }
  return "l'en-tête annonce " + ByteCount(field) + " après ce champ, le fichier de " +
         ByteCount(fileSize) + " en a " + Number(fileSize - 8);
}

// The room runs from the end of the 12-byte header to the last place that leaves four bytes in the
// file: 12 to 96 for a file of 100 bytes.
std::string IndexOutsideFile(int64_t indexOffset, int64_t fileSize) {
  if (InEnglish()) {
    return "the index would be at byte " + Number(indexOffset) +
           ", outside the room it may take (12 to " + Number(fileSize - 4) + ")";
  }
  return "l'index serait à l'octet " + Number(indexOffset) +
         ", hors de la place qu'il peut prendre (12 à " + Number(fileSize - 4) + ")";
}

std::string IndexWrongType(uint16_t typeId) {
  if (InEnglish()) {
    return "record of type " + Number(typeId) + " where the index (type 10001) begins";
  }
  return "enregistrement de type " + Number(typeId) + " là où l'index (type 10001) commence";
}

// For a count above the limit itself, whatever the file's size; IndexCountDisagrees is about a
// count that does not match the bytes present.
std::string IndexTooLong(uint16_t count, uint16_t limit) {
  if (InEnglish()) {
    return "the index announces " + Entries(count) + ", more than the " + Number(limit) +
           " it can hold";
  }
  return "l'index annonce " + Entries(count) + ", plus que les " + Number(limit) +
         " qu'il peut tenir";
}

// An entry takes 4 bytes, and the count is shown in bytes too so that both sides compare: 3
// entries with 10 bytes left read "3 entries (12 bytes), the end of the file has 10".
std::string IndexCountDisagrees(uint16_t count, int64_t bytesLeft) {
  if (InEnglish()) {
    return "the index announces " + Entries(count) + " (" + ByteCount(4 * int64_t{count}) +
           "), the end of the file has " + Number(bytesLeft);
  }
  return "l'index annonce " + Entries(count) + " (" + ByteCount(4 * int64_t{count}) +
         "), la fin du fichier en a " + Number(bytesLeft);
}

// This and the next three texts tell apart where a bad entry leads: outside the file, into the
// header, into the index or into the middle of a topic. Choosing the right one is up to the
// caller.
std::string EntryOutsideFile(uint16_t context, int64_t target) {
  return EntryOf(context) +
         InChosenLanguage(" mène hors du fichier (octet ", " leads outside the file (byte ") +
         Number(target) + ")";
}

std::string EntryInHeader(uint16_t context, int64_t target) {
  return EntryOf(context) +
         InChosenLanguage(" mène dans l'en-tête (octet ", " leads into the header (byte ") +
         Number(target) + ")";
}

std::string EntryInIndex(uint16_t context, int64_t target) {
  return EntryOf(context) +
         InChosenLanguage(" mène dans l'index (octet ", " leads into the index (byte ") +
         Number(target) + ")";
}

// Gives the start of the topic as well, so the reader sees how far off the entry is: byte 70 in
// the topic at byte 57 is 13 too far.
std::string EntryInsideTopic(uint16_t context, int64_t target, int64_t topicOffset) {
  if (InEnglish()) {
    return EntryOf(context) + " leads to byte " + Number(target) + ", inside the topic at byte " +
           Number(topicOffset);
  }
  return EntryOf(context) + " mène à l'octet " + Number(target) +
         ", au milieu du topic de l'octet " + Number(topicOffset);
}

std::string TopicWrongType(uint16_t typeId) {
  if (InEnglish()) {
    return "record of type " + Number(typeId) + " where a topic (type 10000) begins";
  }
  return "enregistrement de type " + Number(typeId) + " là où un topic (type 10000) commence";
}

// The count is signed, so the 16 bits FFFF are shown as -1, not as 65535.
std::string NegativeParagraphCount(int16_t count) {
  return InChosenLanguage<std::string>("nombre de paragraphes négatif (",
                                       "negative paragraph count (") +
         Number(count) + ")";
}

std::string NegativeReferenceCount(int16_t count) {
  return InChosenLanguage<std::string>("nombre de références négatif (",
                                       "negative reference count (") +
         Number(count) + ")";
}

std::string TooManyParagraphs(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  return TopicAt(topicOffset) + InChosenLanguage(" annonce ", " announces ") + Number(count) +
         InChosenLanguage(" paragraphes, ", " paragraphs, ") + BeforeIndex(bytesLeft, indexOffset);
}

// The size of one reference is part of the text so that the shortage can be worked out: 4
// references need 20 bytes, more than the 10 that may be left.
std::string TooManyReferences(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  return TopicAt(topicOffset) + InChosenLanguage(" annonce ", " announces ") + Number(count) +
         InChosenLanguage(" références de 5 octets, ", " references of 5 bytes, ") +
         BeforeIndex(bytesLeft, indexOffset);
}

// The paragraph number is printed as passed, so the caller decides whether counting starts at 0 or
// 1.
std::string ParagraphTextPastEnd(int64_t topicOffset, int paragraph, uint16_t size,
                                 int64_t bytesLeft, int64_t indexOffset) {
  if (InEnglish()) {
    return "paragraph " + Number(paragraph) + " of " + TopicAt(topicOffset) + " announces " +
           ByteCount(size) + " of text, " + BeforeIndex(bytesLeft, indexOffset);
  }
  // TopicAt cannot serve here: its French text begins with "le", which contracts with "de" into
  // "du".
  return "le paragraphe " + Number(paragraph) + " du topic de l'octet " + Number(topicOffset) +
         " annonce " + ByteCount(size) + " de texte, " + BeforeIndex(bytesLeft, indexOffset);
}

// Blames no count or size, only the border that was crossed, for a record that ends too early
// elsewhere.
std::string TopicRecordPastEnd(int64_t topicOffset, int64_t indexOffset) {
  if (InEnglish()) {
    return TopicAt(topicOffset) + " is cut short: it runs past the start of the index (byte " +
           Number(indexOffset) + ")";
  }
  return TopicAt(topicOffset) + " est tronqué: il dépasse le début de l'index (octet " +
         Number(indexOffset) + ")";
}

// Names the paragraph but not its topic; only an offset given along with the problem can lead to
// the right one.
std::string BadWrapFlag(int paragraph, uint8_t flag) {
  if (InEnglish()) {
    return "paragraph " + Number(paragraph) + ": wrap flag " + Number(flag) + ", 0 or 1 expected";
  }
  return "paragraphe " + Number(paragraph) + ": indicateur de retour à la ligne " + Number(flag) +
         ", 0 ou 1 attendu";
}

// Position and length are shown with the text's size so that the overrun can be checked: position
// 90 and length 20 end at 110, outside a text of 100 bytes.
std::string ReferenceOutsideText(int reference, uint16_t offset, uint8_t length,
                                 int64_t textLength) {
  if (InEnglish()) {
    return "reference " + Number(reference) + " (position " + Number(offset) + ", length " +
           Number(length) + ") runs outside the topic's text (" + ByteCount(textLength) + ")";
  }
  return "la référence " + Number(reference) + " (position " + Number(offset) + ", longueur " +
         Number(length) + ") sort du texte du topic (" + ByteCount(textLength) + ")";
}

// The expected part is a clause such as UnitLineExpected or LineExpected returns, set in brackets.
// The ending tells the user the consequence: numbers appear in place of names.
std::string UnitNotGlosaLayout(int line, std::string_view expected) {
  if (InEnglish()) {
    return "line " + Number(line) + ": not a unit written by GLOSA (" + std::string(expected) +
           "); contexts are shown by their numbers";
  }
  return "ligne " + Number(line) + ": pas une unité écrite par GLOSA (" + std::string(expected) +
         "); les contextes sont montrés par leur numéro";
}

// Each thing expected carries its own agreement: «attendue» after a feminine one.
std::string UnitLineExpected() {
  return InChosenLanguage("«unit NOM;» attendu", "«unit NAME;» expected");
}

// The two blanks before hc belong to the layout expected, so they stay inside the guillemets.
std::string ConstantLineExpected() {
  return InChosenLanguage("une constante «  hcNOM = NUMÉRO;» attendue",
                          "a constant «  hcNAME = NUMBER;» expected");
}

std::string LineExpected(std::string_view line) {
  // An empty line would otherwise show as a bare «», and in French "ligne" needs the feminine
  // "attendue".
  if (line.empty()) return InChosenLanguage("une ligne vide attendue", "an empty line expected");
  return "«" + std::string(line) + "» " + InChosenLanguage("attendu", "expected");
}

std::string EndAfterUnit() {
  return InChosenLanguage("la fin du fichier après «end.» attendue",
                          "the end of the file after «end.» expected");
}

}  // namespace glosaview::reader_texts
