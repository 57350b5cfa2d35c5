/*
 * Words what the viewer says, in French: error, warning and finding lines, the phrases that go
 * into them, and the version and usage texts. The functions only format what they are given. They
 * test no rule themselves, so the limits quoted in a phrase must agree with the code that applies
 * them. Phrases come without a prefix or a line end; ErrorLine, WarningLine, FindingLine and
 * UsageErrorLine put them into a whole line. Names and shown texts are copied byte for byte, with
 * no change of code page.
 */
#include "glosaview/reader/messages.h"

#include <climits>
#include <cstdio>

#include "glosa/host/host.h"

namespace glosaview::messages {

namespace {

// The wide parameter also makes a uint8_t print as a number; appended to a string directly, it
// would go in as a character.
std::string Number(int64_t value) {
  return std::to_string(value);
}

std::string Bytes(int64_t count) {
  // French keeps the singular below two: 0 octet, 1 octet, 2 octets. A damaged field may be
  // negative, and -1 takes the singular as well.
  return Number(count) + (count > -2 && count < 2 ? " octet" : " octets");
}

std::string Hex(std::string_view bytes) {
  std::string text;
  for (char c : bytes) {
    char pair[4];
    // The cast matters where char is signed: byte FF would otherwise be widened to a negative int
    // and print as more than two digits. pair has room for two digits and the closing zero.
    std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned char>(c));
    if (!text.empty()) text += ' ';
    text += pair;
  }
  return text;
}

// The common end of the messages about a count or size that does not fit before the index. It
// continues a sentence, so callers put a comma in front.
std::string BeforeIndex(int64_t bytesLeft, int64_t indexOffset) {
  return "il ne reste que " + Bytes(bytesLeft) + " avant l'index (octet " + Number(indexOffset) +
         ")";
}

}  // namespace

// Without an offset the ", octet" part is left out, for failures that belong to no byte, such as a
// file that cannot be opened. Offset 0 is a real place and is printed.
std::string ErrorLine(std::string_view fileName, std::optional<int64_t> offset,
                      std::string_view problem) {
  std::string line = "Erreur: " + std::string(fileName);
  if (offset) line += ", octet " + Number(*offset);
  return line + ": " + std::string(problem);
}

std::string WarningLine(std::string_view fileName, std::string_view problem) {
  return "Attention: " + std::string(fileName) + ": " + std::string(problem);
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
    case glosa::HostNotRegularFile:
      return "n'est pas un fichier ordinaire (un tube, un périphérique ou un dossier)";
    case glosa::HostFileTooLarge:
      // 2147483647, the largest position that the format's signed 32-bit offsets can hold.
      return "fichier de plus de " + Number(INT32_MAX) + " octets, plus que le format n'en permet";
    default:
      // Codes without a wording of their own keep their number, so that the cause is not lost.
      return "ouverture impossible (erreur " + Number(hostError) + ")";
  }
}

std::string ReadFailed(int hostError) {
  return "lecture impossible (erreur " + Number(hostError) + ")";
}

// The limit is the caller's, unlike the fixed one that OpenFailed prints.
std::string FileTooLarge(int64_t size, int64_t limit) {
  return "fichier de " + Bytes(size) + ", plus que les " + Number(limit) +
         " qu'un fichier d'aide peut avoir ici";
}

// The sentence turns the parameters round: 170 expected and 100 got reads "100 octets lus sur
// 170".
std::string FileShrank(int64_t expected, int64_t got) {
  return "le fichier a raccourci pendant la lecture (" + Bytes(got) + " lus sur " +
         Number(expected) + ")";
}

std::string OutOfMemory() {
  return "mémoire insuffisante pour lire ce fichier";
}

std::string FileTooShort(int64_t size) {
  // The 12 is written into the text and does not follow glosa::HelpHeaderSize by itself.
  return "fichier de " + Bytes(size) +
         ", trop court pour l'en-tête de 12 octets d'un fichier d'aide";
}

std::string NoMagic(std::string_view firstBytes) {
  // Both signatures are shown in file order, so they can be compared byte by byte. The expected
  // one is part of the text.
  return "pas un fichier d'aide: signature " + Hex(firstBytes) + " au lieu de 5A 4B 51 57 (ZKQW)";
}

std::string SizeFieldDisagrees(int64_t field, int64_t fileSize) {
  return "l'en-tête annonce " + Bytes(field) + " après ce champ, le fichier de " + Bytes(fileSize) +
         " en a " + Number(fileSize - 8);
}

std::string IndexOutsideFile(int64_t indexOffset, int64_t fileSize) {
  // The same range as the parser's check: from the end of the header to the last place that leaves
  // 4 bytes for the index's type and count, 12 to 166 in a file of 170 bytes.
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
  // An entry takes 4 bytes: with 21 announced in the demonstration file, this gives 84 octets
  // against the 80 that are left.
  return "l'index annonce " + Number(count) + " entrées (" + Bytes(4 * int64_t{count}) +
         "), la fin du fichier en a " + Number(bytesLeft);
}

// target is signed, since a damaged entry may hold a negative position, and is shown as it was
// read.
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

// topicOffset is where the surrounding record begins: target 60 in the demonstration file is in
// the middle of the topic at 57.
std::string EntryInsideTopic(uint16_t context, int64_t target, int64_t topicOffset) {
  return "l'entrée du contexte " + Number(context) + " mène à l'octet " + Number(target) +
         ", au milieu du topic de l'octet " + Number(topicOffset);
}

std::string TopicWrongType(uint16_t typeId) {
  return "enregistrement de type " + Number(typeId) + " là où un topic (type 10000) commence";
}

// The count is a signed 16-bit number, so the bytes FF FF show up as -1 and not as 65535.
std::string NegativeParagraphCount(int16_t count) {
  return "nombre de paragraphes négatif (" + Number(count) + ")";
}

std::string NegativeReferenceCount(int16_t count) {
  return "nombre de références négatif (" + Number(count) + ")";
}

// topicOffset names the topic by where its record begins. For the first topic of the demonstration
// file with a count of 300, the text ends "annonce 300 paragraphes, il ne reste que 70 octets
// avant l'index (octet 86)".
std::string TooManyParagraphs(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  return "le topic de l'octet " + Number(topicOffset) + " annonce " + Number(count) +
         " paragraphes, " + BeforeIndex(bytesLeft, indexOffset);
}

std::string TooManyReferences(int64_t topicOffset, int16_t count, int64_t bytesLeft,
                              int64_t indexOffset) {
  // The 5 bytes of a reference are its target (2), its offset (2) and its length (1).
  return "le topic de l'octet " + Number(topicOffset) + " annonce " + Number(count) +
         " références de 5 octets, " + BeforeIndex(bytesLeft, indexOffset);
}

// Paragraph, reference and line numbers are printed as they are passed, here and below; whether
// they count from 1 is up to the caller.
std::string ParagraphTextPastEnd(int64_t topicOffset, int paragraph, uint16_t size,
                                 int64_t bytesLeft, int64_t indexOffset) {
  return "le paragraphe " + Number(paragraph) + " du topic de l'octet " + Number(topicOffset) +
         " annonce " + Bytes(size) + " de texte, " + BeforeIndex(bytesLeft, indexOffset);
}

std::string TopicRecordPastEnd(int64_t topicOffset, int64_t indexOffset) {
  return "le topic de l'octet " + Number(topicOffset) +
         " est tronqué: il dépasse le début de l'index (octet " + Number(indexOffset) + ")";
}

std::string BadWrapFlag(int paragraph, uint8_t flag) {
  return "paragraphe " + Number(paragraph) + ": indicateur de retour à la ligne " + Number(flag) +
         ", 0 ou 1 attendu";
}

// Positions count from 1: in a text of 31 bytes, position 30 with length 9 would need bytes 30 to
// 38.
std::string ReferenceOutsideText(int reference, uint16_t offset, uint8_t length,
                                 int64_t textLength) {
  return "la référence " + Number(reference) + " (position " + Number(offset) + ", longueur " +
         Number(length) + ") sort du texte du topic (" + Bytes(textLength) + ")";
}

// expected goes in front of "attendu", so it must be a short phrase for what the line should have
// held. The ending tells the user that the file is still shown, with numbers in place of names.
std::string UnitNotGlosaLayout(int line, std::string_view expected) {
  return "ligne " + Number(line) + ": pas une unité écrite par GLOSA (" + std::string(expected) +
         " attendu); les contextes sont montrés par leur numéro";
}

// place says where in the file the finding belongs, for example a text from NamePlace.
std::string FindingLine(std::string_view fileName, std::string_view place, std::string_view what) {
  return std::string(fileName) + ": " + std::string(place) + ": " + std::string(what);
}

std::string NamePlace(std::string_view name, uint16_t context) {
  return "nom " + std::string(name) + " (contexte " + Number(context) + ")";
}

// For a target that is UnresolvedContext. That value is no real context number, so none is
// printed; ReferenceWithoutTopic is for a target that is one.
std::string ReferenceUnresolved(int reference, std::string_view text) {
  return "la référence " + Number(reference) + " «" + std::string(text) +
         "» ne mène nulle part: son nom n'a jamais été défini";
}

std::string ReferenceWithoutTopic(int reference, std::string_view text, uint16_t context) {
  return "la référence " + Number(reference) + " «" + std::string(text) + "» mène au contexte " +
         Number(context) + ", qui n'a pas de topic";
}

std::string TopicWithoutContext() {
  return "aucun contexte ne mène à ce topic: une application ne peut pas l'ouvrir";
}

std::string TopicUnreachable(uint16_t lowContexts) {
  // lowContexts is a count, so the last low context is one less: 10 gives "0 à 9". It must be at
  // least 1, or the range would end at -1.
  return "inaccessible: aucune référence depuis le premier topic ni aucun contexte bas (0 à " +
         Number(lowContexts - 1) + ") n'y mène";
}

// names is a list the caller has already joined; it is put in as it stands.
std::string ContextShared(uint16_t context, std::string_view names) {
  return "les noms " + std::string(names) + " partagent le contexte " + Number(context) +
         ": l'index n'en garde que le dernier topic";
}

// Both constants have the same identifier, so the other one can only be told apart by its context.
std::string IdentifierShared(std::string_view identifier, uint16_t otherContext) {
  return "la constante " + std::string(identifier) +
         " a le même identificateur que celle du contexte " + Number(otherContext) +
         ": un compilateur Pascal refuse l'unité";
}

std::string NotPascalIdentifier(std::string_view identifier) {
  return "«" + std::string(identifier) +
         "» n'est pas un identificateur Pascal: un compilateur Pascal refuse l'unité";
}

std::string NameWithoutTopic() {
  // "ce contexte" refers back to the place in the finding line, which therefore has to name the
  // context, as NamePlace does.
  return "aucun topic du fichier n'a ce contexte";
}

std::string FixedLineTooWide(int paragraph, int line, std::size_t columns, int width) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) + ": " +
         Number(static_cast<int64_t>(columns)) + " colonnes, plus que les " + Number(width) +
         " permises";
}

// A whole line with its own "Erreur:" in front, so it must not be passed through ErrorLine again.
// The singular covers 0 and 1, as in Bytes.
std::string SourceSummary(std::string_view fileName, std::size_t problems) {
  return "Erreur: " + std::string(fileName) + ": " + Number(static_cast<int64_t>(problems)) +
         (problems < 2 ? " point" : " points") +
         " qu'aucune source ne redonne; la source écrite est la plus proche";
}

std::string SourceNoTopics() {
  return "aucun topic: GLOSA en écrit toujours au moins un";
}

std::string SourceIndexLength(std::size_t entries, std::size_t expected) {
  return "l'index a " + Number(static_cast<int64_t>(entries)) + " entrées, GLOSA en écrit " +
         Number(static_cast<int64_t>(expected)) + " pour ces contextes";
}

std::string SourceHeaderTooLong(std::size_t length, std::size_t limit) {
  return "la ligne d'en-tête aurait " + Number(static_cast<int64_t>(length)) +
         " caractères, plus que les " + Number(static_cast<int64_t>(limit)) + " d'une ligne";
}

std::string SourceSameName(std::string_view name) {
  // The name is passed without its "hc"; with it, the prefix would be printed twice.
  return "deux constantes de l'unité s'appellent hc" + std::string(name);
}

std::string SourceNotAName() {
  return "ce nom ne s'écrit pas comme un seul nom dans une ligne d'en-tête";
}

// name is what the written source calls the context in place of the missing one.
std::string SourceContextWithoutName(uint16_t context, std::string_view name) {
  return "le contexte " + Number(context) +
         " n'a pas de nom dans l'unité; il revient sous le nom " + std::string(name);
}

// For a context that no topic has. When the topic is there but none of its names can be written
// between braces, SourceReferenceNameless applies.
std::string SourceReferenceTarget(int reference, uint16_t context) {
  return "la référence " + Number(reference) + " mène au contexte " + Number(context) +
         ", qu'aucun topic n'a: une source ne peut pas y mener";
}

std::string SourceReferenceNameless(int reference, uint16_t context) {
  return "la référence " + Number(reference) + " mène au contexte " + Number(context) +
         ", dont aucun nom ne s'écrit dans une référence";
}

std::string SourceReferenceOnNoLine(int reference) {
  return "la référence " + Number(reference) + " ne tombe sur aucune ligne du texte";
}

std::string SourceReferenceOverlaps(int reference) {
  return "la référence " + Number(reference) + " commence avant la fin de la précédente";
}

// what follows "contient" directly, so it has to be a noun phrase with its article.
std::string SourceReferenceText(int reference, std::string_view shown, std::string_view what) {
  return "la référence " + Number(reference) + " «" + std::string(shown) + "» contient " +
         std::string(what) + ": son texte ne s'écrit pas entre accolades";
}

std::string SourceTopicTooLong(std::size_t size) {
  // Reference offsets are unsigned 16-bit numbers, so they cannot count past 65535.
  return "le texte du topic a " + Bytes(static_cast<int64_t>(size)) +
         ", plus que ne comptent les positions des références (65535)";
}

std::string SourceTooManyReferences(std::size_t count, int limit) {
  return Number(static_cast<int64_t>(count)) + " références, plus que les " + Number(limit) +
         " d'un topic";
}

std::string SourceParagraphTooLong(int paragraph, std::size_t size, std::size_t limit) {
  return "le paragraphe " + Number(paragraph) + " a " + Bytes(static_cast<int64_t>(size)) +
         ", plus que les " + Number(static_cast<int64_t>(limit)) + " d'un paragraphe";
}

// In a source, a blank line or a change of indentation parts two paragraphs; with neither, they
// would come back as one.
std::string SourceParagraphsJoin(int paragraph) {
  return "le paragraphe " + Number(paragraph) +
         " suit le précédent sans ligne vide ni changement de retrait";
}

std::string SourceParagraphEmpty(int paragraph) {
  return "le paragraphe " + Number(paragraph) + " n'a pas de texte après ses lignes vides";
}

// expected completes "par", so it names the ending that the paragraph should have.
std::string SourceParagraphEnd(int paragraph, std::string_view expected) {
  return "le paragraphe " + Number(paragraph) + " ne finit pas par " + std::string(expected);
}

// "ajusté" is a paragraph with Wraps set: its lines are laid out by the viewer, so a line end
// inside its text has no counterpart in a source.
std::string SourceLineEndInWrapping(int paragraph) {
  return "le paragraphe " + Number(paragraph) + ", ajusté, a un retour à la ligne dans son texte";
}

std::string SourceLineTooLong(int paragraph, int line, std::size_t length, std::size_t limit) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) + ": " +
         Number(static_cast<int64_t>(length)) + " caractères, plus que les " +
         Number(static_cast<int64_t>(limit)) + " d'une ligne de source";
}

// Lines of a topic's text end with CR, so a byte 10 there is ordinary content, but in a source it
// would end the line early.
std::string SourceLineFeed(int paragraph, int line) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) +
         ": un saut de ligne (octet 10) y finirait la ligne";
}

std::string SourceEndOfSourceLine(int paragraph, int line) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) +
         ": une ligne du seul octet 26 finirait le paragraphe";
}

// An empty first chooses the wording for an empty line; otherwise it is the beginning that is not
// allowed and is quoted, so a blank shows as « ».
std::string SourceWrappingLineStart(int paragraph, int line, std::string_view first) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) + ": une ligne ajustée " +
         (first.empty() ? std::string("ne peut pas être vide")
                        : "ne peut pas commencer par «" + std::string(first) + "»");
}

std::string SourceFixedLineStart(int paragraph, int line) {
  return "paragraphe " + Number(paragraph) + ", ligne " + Number(line) +
         ": une ligne fixe doit commencer par une espace";
}

// Unlike the texts from the functions, this one and Usage carry their own line ends and can be
// written out as they are.
const std::string_view Version = "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n";

// A single literal made of adjacent pieces. The defaults 78 and 10000 and the exit codes are typed
// in here, so a change to them elsewhere has to be repeated in this text.
const std::string_view Usage =
    "Usage: glosaview [--names UNITÉ] FICHIER.HLP [CONTEXTE|NOM]\n"
    "       glosaview MODE [--names UNITÉ] [--width N] FICHIER.HLP\n"
    "       glosaview --html DOSSIER [--force] [--max-pages N] [--names UNITÉ] FICHIER.HLP\n"
    "\n"
    "Lit un fichier d'aide compilé par GLOSA: sans mode, le montre dans le terminal,\n"
    "à partir du topic de ce numéro de contexte ou de ce nom (par défaut le premier).\n"
    "\n"
    "Modes:\n"
    "  --dump         tout le fichier en texte, dans l'ordre du fichier\n"
    "  --json         le même contenu en JSON\n"
    "  --source       une source que GLOSA recompile en ce même fichier\n"
    "                 (code page 850, lignes finies par CR LF)\n"
    "  --check        ce qu'il faut savoir avant de livrer, une constatation par ligne\n"
    "  --html DOSSIER le fichier en site web dans ce dossier: une page par topic et un index\n"
    "  --help         cette aide\n"
    "  --version      la version\n"
    "\n"
    "Options:\n"
    "  --names UNITÉ  les noms des topics, pris dans cette unité Pascal de GLOSA\n"
    "                 (par défaut: l'unité .PAS à côté du fichier d'aide, s'il y en a une)\n"
    "  --width N      pour --check, la largeur permise des lignes fixes (78)\n"
    "  --force        pour --html, remplacer aussi les fichiers qu'aucun export n'a écrits\n"
    "  --max-pages N  pour --html, le nombre de pages permis (10000)\n"
    "  --             la fin des options\n"
    "\n"
    "Codes de sortie: 0 succès; 1 fichier illisible, ou source qui ne peut pas tout dire;\n"
    "--check: 1 s'il y a des constatations, 2 si le fichier est illisible;\n"
    "2 ligne de commande erronée.\n";

// Takes one of the phrases about the command line, such as UnknownOption, and adds where to find
// the usage.
std::string UsageErrorLine(std::string_view problem) {
  return "Erreur: " + std::string(problem) + " (glosaview --help montre l'usage)";
}

std::string UnknownOption(std::string_view option) {
  return "option inconnue " + std::string(option);
}

std::string OptionNeedsValue(std::string_view option) {
  return std::string(option) + " attend une valeur";
}

// value is quoted as the user typed it, since it may not be a number at all; largest is the
// caller's upper limit.
std::string BadWidth(std::string_view value, int largest) {
  return "largeur «" + std::string(value) + "»: un nombre de 1 à " + Number(largest) + " attendu";
}

std::string TwoModes(std::string_view first, std::string_view second) {
  return "un seul mode à la fois: " + std::string(first) + " et " + std::string(second);
}

std::string NoHelpFile() {
  return "fichier d'aide attendu";
}

std::string TooManyNames(std::string_view extra) {
  return "de trop: " + std::string(extra);
}

std::string WidthWithoutCheck() {
  return "--width ne sert qu'à --check";
}

std::string ForceWithoutHtml() {
  return "--force ne sert qu'à --html";
}

// Already a whole line with its prefix: the failure concerns standard output, so there is no file
// name to give ErrorLine.
std::string OutputFailed() {
  return "Erreur: écriture impossible sur la sortie standard";
}

}  // namespace glosaview::messages
