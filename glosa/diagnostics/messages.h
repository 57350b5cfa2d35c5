#ifndef GLOSA_DIAGNOSTICS_MESSAGES_H
#define GLOSA_DIAGNOSTICS_MESSAGES_H

#include <array>
#include <cstdint>
#include <string_view>

#include "glosa/diagnostics/message.h"

// Every text the compiler shows, as code page 850 bytes (0x82 is e acute,
// 0x8A e grave, 0x85 a grave). A report is one entry: its identifier, its
// French and English templates, and the types of its arguments.
namespace glosa::messages {

using Text = std::string_view;
using File = SystemText;
using Number = int32_t;

inline constexpr std::string_view Banner = "Compilateur d'Aide Version 1.0  GLOSA pour Linux\r\n";
inline constexpr std::string_view Usage =
    "\r\n"
    "  Syntaxe: GLOSA <FicAideS>[.TXT] [<FicAideR>[.HLP] [<FicSymboles>[.PAS]]\r\n"
    "\r\n"
    "     FicAideS    = Fichier texte source de l'aide\r\n"
    "     FicAideR    = Fichier d'aide r\x82sultant\r\n"
    "     FicSymboles = Fichier Pascal mentionnant les noms des \x82"
    "crans en CONST\r\n";
// After the usage, for --help.
inline constexpr std::string_view Options =
    "\r\n"
    "  Options, avant les noms:\r\n"
    "\r\n"
    "     --no-wait          Ne pas attendre Entr\x82"
    "e \x85 la fin (make, scripts)\r\n"
    "     --watch            Compiler \x85 chaque modification, jusqu'\x85 Ctrl-C\r\n"
    "     --messages=gnu     Messages FICHIER:LIGNE:COLONNE: sur la sortie d'erreur\r\n"
    "     --messages=json    Messages en un document JSON sur la sortie standard\r\n"
    "     --lang=en          Messages en anglais\r\n"
    "     --werror           Une compilation qui avertit \x82"
    "choue\r\n"
    "     --header FIC.h     Ecrire aussi les constantes en en-t\x88te C\r\n"
    "     --help             Afficher cette aide\r\n"
    "     --version          Afficher la version\r\n"
    "     --                 Fin des options: la suite est faite de noms\r\n"
    "\r\n"
    "  Manuel: man glosa\r\n";
// Whole, line end included, so that the final wait needs no memory.
inline constexpr std::string_view PromptLine =
    "Appuyer sur Entr\x82"
    "e...\r\n";

// What the console shows besides the reports, in one language.
struct ProgramTexts {
  std::string_view Banner;
  std::string_view Usage;
  std::string_view Options;
  std::string_view PromptLine;
  std::string_view ErrorLabel;
  std::string_view WarningLabel;
};

inline constexpr ProgramTexts French{Banner, Usage, Options, PromptLine, "Erreur", "Attention"};
inline constexpr ProgramTexts English{
    "Help Compiler Version 1.0  GLOSA for Linux\r\n",
    "\r\n"
    "  Syntax: GLOSA <HelpSource>[.TXT] [<HelpFile>[.HLP] [<Symbols>[.PAS]]]\r\n"
    "\r\n"
    "     HelpSource = Text file, the source of the help\r\n"
    "     HelpFile   = The help file made\r\n"
    "     Symbols    = Pascal file naming the screens in CONST\r\n",
    "\r\n"
    "  Options, before the names:\r\n"
    "\r\n"
    "     --no-wait          No wait for Enter at the end (make, scripts)\r\n"
    "     --watch            Compile at every change, until Ctrl-C\r\n"
    "     --messages=gnu     Messages as FILE:LINE:COLUMN: on standard error\r\n"
    "     --messages=json    Messages as one JSON document on standard output\r\n"
    "     --lang=en          Messages in English\r\n"
    "     --werror           A compilation that warns fails\r\n"
    "     --header FILE.h    Also write the constants as a C header\r\n"
    "     --help             Show this help\r\n"
    "     --version          Show the version\r\n"
    "     --                 End of the options: names follow\r\n"
    "\r\n"
    "  Manual: man glosa\r\n",
    "Press Enter...\r\n",
    "Error",
    "Warning"};

constexpr const ProgramTexts& TextsIn(Language language) {
  return language == Language::English ? English : French;
}

// The command line, and the end of a run out of bounds: reports that name no
// source.
inline constexpr ErrorMessage<SystemText> UnknownOption{"unknown-option", "Option inconnue %s",
                                                        "Unknown option %s"};
inline constexpr ErrorMessage<SystemText> MissingOptionValue{
    "missing-option-value", "Valeur attendue apr\x8As %s", "Value expected after %s"};
// The option, then the value it was given.
inline constexpr ErrorMessage<SystemText, SystemText> UnknownOptionValue{
    "unknown-option-value", "Valeur inconnue pour %s: %s", "Unknown value for %s: %s"};
inline constexpr ErrorMessage<> MemoryOverflow{"memory-overflow",
                                               "D\x82"
                                               "bordement m\x82moire.",
                                               "Memory overflow."};
// The runtime's generic report, in printf's form: it is made without the
// heap, which may be what ran out.
inline constexpr MessageKind RuntimeFailure{
    "runtime-error", Severity::Error, "Runtime error %03d at %.*s.", "Runtime error %03d at %.*s."};
// The last report of a run that warned under --werror.
inline constexpr ErrorMessage<> WarningsAreErrors{
    "warnings-are-errors", "Avertissements trait\x82s comme des erreurs (--werror).",
    "Warnings treated as errors (--werror)."};

// Files, by their names.
inline constexpr ErrorMessage<File> MissingSource{"missing-source", "Fichier %s introuvable.",
                                                  "File %s not found."};
inline constexpr ErrorMessage<File> FileError{"file-error", "Erreur dans le fichier %s",
                                              "Error in file %s"};
inline constexpr ErrorMessage<File> CreateFailed{"cannot-create",
                                                 "Cr\x82"
                                                 "ation impossible %s",
                                                 "Cannot create %s"};
inline constexpr ErrorMessage<File> OpenFailed{"file-not-found", "Fichier introuvable %s",
                                               "File not found %s"};
inline constexpr ErrorMessage<File> DiskFull{"disk-full",
                                             "D\x82"
                                             "bordement disque pendant \x82"
                                             "criture de %s",
                                             "Disk full while writing %s"};
// Stream positions are signed 32-bit: the source and the help file end there.
inline constexpr ErrorMessage<File> FileTooLarge{"file-too-large",
                                                 "Fichier %s de plus de 2147483647 octets.",
                                                 "File %s of more than 2147483647 bytes."};
inline constexpr ErrorMessage<> InternalError{"internal-error", "Erreur interne.",
                                              "Internal error."};
// Command lines that would destroy a file.
inline constexpr ErrorMessage<File> OutputIsSource{"output-is-source",
                                                   "Fichier de sortie %s identique au fichier "
                                                   "source.",
                                                   "Output file %s is the source file."};
inline constexpr ErrorMessage<File, File> SameOutputs{"same-outputs",
                                                      "Fichiers de sortie %s et %s identiques.",
                                                      "Output files %s and %s are the same."};
inline constexpr ErrorMessage<File, File> ReservedName{
    "reserved-temporary-name", "Nom %s r\x82serv\x82 au fichier temporaire de %s.",
    "Name %s is reserved for the temporary file of %s."};
// The folder of a watched source, which the system will not watch, or no
// longer.
inline constexpr ErrorMessage<File> WatchFailed{
    "cannot-watch", "Surveillance impossible du dossier %s", "Cannot watch folder %s"};
// The file an output replaced is left under its temporary name.
inline constexpr WarningMessage<File> TemporaryLeft{"temporary-not-removed",
                                                    "Fichier temporaire non supprim\x82 %s",
                                                    "Temporary file not removed %s"};

// The source's lines, as read: a source read as UTF-8 may hold what code
// page 850 cannot.
inline constexpr ErrorMessage<> LineTooLong{"line-too-long", "Ligne de plus de 253 caract\x8Ares.",
                                            "Line of more than 253 characters."};
// The character (as the report can show it), its code point ("U+20AC") and
// its column.
inline constexpr ErrorMessage<SystemText, Text, Number> MissingCharacter{
    "character-not-in-code-page",
    "Caract\x8Are \xAE %s \xAF (%s), colonne %d, absent de la page de code 850.",
    "Character \"%s\" (%s), column %d, missing from code page 850."};
inline constexpr ErrorMessage<> IllFormedUtf8{"invalid-utf8", "S\x82quence UTF-8 invalide.",
                                              "Invalid UTF-8 sequence."};

// Headers.
inline constexpr ErrorMessage<> TopicDefinitionExpected{"topic-definition-expected",
                                                        "D\x82"
                                                        "finition topic attendue",
                                                        "Topic definition expected"};
inline constexpr ErrorMessage<> NumberExpected{"number-expected", "Num\x82rique attendu",
                                               "Number expected"};
inline constexpr ErrorMessage<> TopicExpected{"topic-expected", "TOPIC attendu", "TOPIC expected"};
inline constexpr ErrorMessage<Number> ContextTooLarge{"context-number-too-large",
                                                      "Num\x82ro de contexte %d sup\x82rieur \x85 "
                                                      "8189.",
                                                      "Context number %d greater than 8189."};
inline constexpr ErrorMessage<Text> Redefinition{"redefinition",
                                                 "Red\x82"
                                                 "finition de %s",
                                                 "Redefinition of %s"};
// What the compiler drops, and the names a Pascal compiler would refuse in
// the unit: warned of as the header, or the unit's name, is read.
inline constexpr WarningMessage<Text> HeaderRestIgnored{"header-rest-ignored",
                                                        "Suite de l'en-t\x88te ignor\x82"
                                                        "e: \"%s\"",
                                                        "Rest of the header ignored: \"%s\""};
// The name, the code points of its characters, the name again.
inline constexpr WarningMessage<Text, Text, Text> NameNotIdentifier{
    "name-not-identifier", "Nom \"%s\" (%s): la constante hc%s n'est pas un identificateur Pascal",
    "Name \"%s\" (%s): the constant hc%s is not a Pascal identifier"};
inline constexpr WarningMessage<> TextBeforeFirstHeader{
    "text-before-first-topic", "Texte avant le premier en-t\x88te .topic: aucun nom n'y m\x8Ane",
    "Text before the first .topic header: no name leads to it"};
// The unit's file, then the name it gives the unit.
inline constexpr WarningMessage<File, File> UnitNameNotIdentifier{
    "unit-name-not-identifier", "Unit\x82 %s: son nom \"%s\" n'est pas un identificateur Pascal",
    "Unit %s: its name \"%s\" is not a Pascal identifier"};
// The C header's file, then the name whose constant C would refuse: the
// header is not written.
inline constexpr ErrorMessage<File, Text> HeaderNameNotIdentifier{
    "c-name-not-identifier", "En-t\x88te C %s: la constante hc%s n'est pas un identificateur C",
    "C header %s: the constant hc%s is not a C identifier"};
// Two topics with one context number, two constants with one identifier:
// the later name, then the earlier.
inline constexpr WarningMessage<Number, Text, Text> SharedContextNumber{
    "shared-context-number", "Num\x82ro de contexte %d de \"%s\" d\x82j\x85 donn\x82 \x85 \"%s\"",
    "Context number %d of \"%s\" already given to \"%s\""};
// The identifier, then the earlier name, then the later.
inline constexpr WarningMessage<Text, Text, Text> SharedIdentifier{
    "shared-identifier", "Identificateur hc%s commun \x85 \"%s\" et \"%s\"",
    "Identifier hc%s shared by \"%s\" and \"%s\""};

// Paragraphs and their references.
inline constexpr ErrorMessage<> UnfinishedReference{"unfinished-reference",
                                                    "R\x82"
                                                    "f\x82rence \x85 topic inachev\x82"
                                                    "e.",
                                                    "Unfinished topic reference."};
inline constexpr ErrorMessage<> ParagraphTooLong{"paragraph-too-long",
                                                 "Paragraphe de plus de 32760 octets.",
                                                 "Paragraph of more than 32760 bytes."};
inline constexpr ErrorMessage<> TopicTextTooLong{"topic-too-long", "Topic de plus de 65535 octets.",
                                                 "Topic of more than 65535 bytes."};
inline constexpr ErrorMessage<> TooManyReferences{"too-many-references",
                                                  "Topic de plus de 6553 r\x82"
                                                  "f\x82rences.",
                                                  "Topic of more than 6553 references."};
// The most distinct names a run may have, defined or referred to.
inline constexpr ErrorMessage<Number> TooManyNames{
    "too-many-names",
    "Plus de %d noms distincts (d\x82"
    "finis ou cit\x82s).",
    "More than %d distinct names (defined or referred to)."};
// A name referred to that no header defines, at the end of the compile.
inline constexpr WarningMessage<Text> UnresolvedReference{"unresolved-reference",
                                                          "R\x82"
                                                          "f\x82rence aval non r\x82solue \"%s\"",
                                                          "Unresolved forward reference \"%s\""};

// Every kind of report, for the tools that know them by their identifiers.
inline constexpr auto AllMessages = std::to_array<const MessageKind*>({
    &UnknownOption,
    &MissingOptionValue,
    &UnknownOptionValue,
    &MemoryOverflow,
    &RuntimeFailure,
    &WarningsAreErrors,
    &MissingSource,
    &FileError,
    &CreateFailed,
    &OpenFailed,
    &DiskFull,
    &FileTooLarge,
    &InternalError,
    &OutputIsSource,
    &SameOutputs,
    &ReservedName,
    &TemporaryLeft,
    &WatchFailed,
    &LineTooLong,
    &MissingCharacter,
    &IllFormedUtf8,
    &TopicDefinitionExpected,
    &NumberExpected,
    &TopicExpected,
    &ContextTooLarge,
    &Redefinition,
    &HeaderRestIgnored,
    &NameNotIdentifier,
    &TextBeforeFirstHeader,
    &UnitNameNotIdentifier,
    &HeaderNameNotIdentifier,
    &SharedContextNumber,
    &SharedIdentifier,
    &UnfinishedReference,
    &ParagraphTooLong,
    &TopicTextTooLong,
    &TooManyReferences,
    &TooManyNames,
    &UnresolvedReference,
});

}  // namespace glosa::messages

#endif
