#ifndef GLOSA_DIAGNOSTICS_MESSAGES_H
#define GLOSA_DIAGNOSTICS_MESSAGES_H

#include <string>
#include <string_view>

// Every text the compiler shows, as code page 850 bytes (0x82 is e acute,
// 0x8A e grave, 0x85 a grave). A message that names something is built by
// appending the name to the text given here.
namespace glosa::messages {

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
    "     --no-wait   Ne pas attendre Entr\x82"
    "e \x85 la fin (make, scripts)\r\n"
    "     --help      Afficher cette aide\r\n"
    "     --version   Afficher la version\r\n"
    "     --          Fin des options: la suite est faite de noms\r\n";
// "Erreur: Option inconnue " + the argument, then the usage.
inline constexpr std::string_view UnknownOption = "Option inconnue ";
// Whole, line end included, so that the final wait needs no memory.
inline constexpr std::string_view PromptLine =
    "Appuyer sur Entr\x82"
    "e...\r\n";
inline constexpr std::string_view MemoryOverflow =
    "Erreur: D\x82"
    "bordement m\x82moire.";

// "Fichier " + name + " introuvable."
inline constexpr std::string_view MissingSourceBefore = "Fichier ";
inline constexpr std::string_view MissingSourceAfter = " introuvable.";
inline constexpr std::string_view FileError = "Erreur dans le fichier ";
inline constexpr std::string_view CreateFailed =
    "Cr\x82"
    "ation impossible ";
inline constexpr std::string_view OpenFailed = "Fichier introuvable ";
inline constexpr std::string_view DiskFull =
    "D\x82"
    "bordement disque pendant \x82"
    "criture de ";
inline constexpr std::string_view InternalError = "Erreur interne.";

inline constexpr std::string_view TopicDefinitionExpected =
    "D\x82"
    "finition topic attendue";
inline constexpr std::string_view NumberExpected = "Num\x82rique attendu";
inline constexpr std::string_view TopicExpected = "TOPIC attendu";
inline constexpr std::string_view UnfinishedReference =
    "R\x82"
    "f\x82rence \x85 topic inachev\x82"
    "e.";
inline constexpr std::string_view Redefinition =
    "Red\x82"
    "finition de ";
// + '"' + name + '"'
inline constexpr std::string_view UnresolvedReference =
    "R\x82"
    "f\x82rence aval non r\x82solue ";

// Two topics with one context number, two constants with one identifier:
// "Numéro de contexte " + number + " de \"" + later + "\" déjà donné à \"" + earlier + "\""
inline constexpr std::string_view SharedContextBefore = "Num\x82ro de contexte ";
inline constexpr std::string_view SharedContextOf = " de \"";
inline constexpr std::string_view SharedContextAfter = "\" d\x82j\x85 donn\x82 \x85 \"";
// "Identificateur hc" + identifier + " commun à \"" + earlier + "\" et \"" + later + "\""
inline constexpr std::string_view SharedIdentifierBefore = "Identificateur hc";
inline constexpr std::string_view SharedIdentifierOf = " commun \x85 \"";
inline constexpr std::string_view SharedIdentifierAnd = "\" et \"";

// Limits of the source, and command lines that would destroy a file.
// "Numéro de contexte " + number + " supérieur à 8189."
inline constexpr std::string_view ContextTooLargeBefore = "Num\x82ro de contexte ";
inline constexpr std::string_view ContextTooLargeAfter = " sup\x82rieur \x85 8189.";
inline constexpr std::string_view TopicTextTooLong = "Topic de plus de 65535 octets.";
inline constexpr std::string_view TooManyReferences =
    "Topic de plus de 6553 r\x82"
    "f\x82rences.";
inline constexpr std::string_view LineTooLong = "Ligne de plus de 253 caract\x8Ares.";
// A source read as UTF-8 with what code page 850 cannot hold.
inline constexpr std::string_view MissingCharacter = "Caract\x8Are absent de la page de code 850.";
inline constexpr std::string_view IllFormedUtf8 = "S\x82quence UTF-8 invalide.";
inline constexpr std::string_view ParagraphTooLong = "Paragraphe de plus de 32760 octets.";
// "Fichier de sortie " + name + " identique au fichier source."
inline constexpr std::string_view OutputIsSourceBefore = "Fichier de sortie ";
inline constexpr std::string_view OutputIsSourceAfter = " identique au fichier source.";
// "Fichiers de sortie " + help + " et " + symbols + " identiques."
inline constexpr std::string_view SameOutputsBefore = "Fichiers de sortie ";
inline constexpr std::string_view SameOutputsBetween = " et ";
inline constexpr std::string_view SameOutputsAfter = " identiques.";
// "Nom " + name + " r\x82serv\x82 au fichier temporaire de " + output + "."
inline constexpr std::string_view ReservedNameBefore = "Nom ";
inline constexpr std::string_view ReservedNameBetween = " r\x82serv\x82 au fichier temporaire de ";
inline constexpr std::string_view ReservedNameAfter = ".";
// A warning: the file an output replaced is left under its temporary name.
inline constexpr std::string_view TemporaryLeft = "Fichier temporaire non supprim\x82 ";

}  // namespace glosa::messages

#endif
