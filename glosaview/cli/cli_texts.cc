/*
 * Builds the texts of the command line by picking the French or the English form of each piece and
 * joining the pieces with the caller's values. InChosenLanguage takes the French form first and
 * the English second, and it picks when the function is called, so the language has to be chosen
 * before a text is asked for. The reasons that command_line.cc puts into a UsageError are
 * fragments without prefix or line end; UsageErrorLine puts the frame around such a fragment. The
 * version and the usage are views of fixed text, while the other functions return new strings.
 */
#include "glosaview/cli/cli_texts.h"

#include "glosaview/reader/text_language.h"

namespace glosaview::cli_texts {

namespace {

// Nothing ties this text to the code: the option names and the 78, which is DefaultCheckWidth, are
// typed by hand and have to follow changes in command_line.cc and help_checker.h. The descriptions
// are lined up by characters shown, not by bytes: the É of UNITÉ takes two bytes in UTF-8 but one
// column.
constexpr std::string_view FrenchUsage =
    "Usage: glosaview [--names UNITÉ] FICHIER.HLP [CONTEXTE|NOM]\n"
    "       glosaview MODE [--names UNITÉ] [--width N] [--notes] FICHIER.HLP\n"
    "       glosaview --html DOSSIER [--force] [--max-pages N] [--watch] [--names UNITÉ]\n"
    "                 FICHIER.HLP\n"
    "\n"
    "Lit un fichier d'aide compilé par GLOSA: sans mode, le montre dans le terminal,\n"
    "à partir du topic de ce numéro de contexte ou de ce nom (par défaut le premier).\n"
    "\n"
    "Modes:\n"
    "  --dump         tout le fichier en texte, dans l'ordre du fichier\n"
    "  --json         le même contenu en JSON\n"
    "  --source       une source que GLOSA recompile en ce même fichier\n"
    "                 (code page 850, lignes finies par CR LF)\n"
    "  --check        ce qui rend l'aide fausse pour ses lecteurs, une constatation par ligne\n"
    "  --html DOSSIER le fichier en site web dans ce dossier: une page par topic et un index\n"
    "  --help         cette aide\n"
    "  --version      la version\n"
    "\n"
    "Options:\n"
    "  --names UNITÉ  les noms des topics, pris dans cette unité Pascal de GLOSA\n"
    "                 (par défaut: l'unité .PAS à côté du fichier d'aide, s'il y en a une)\n"
    "  --no-names     les topics par leurs numéros, sans lire d'unité (pour git diff)\n"
    "  --width N      pour --check, la largeur permise des lignes fixes (78)\n"
    "  --notes        pour --check, aussi les remarques: les topics qu'on n'atteint pas\n"
    "                 en naviguant depuis le premier (sans effet sur le code de sortie)\n"
    "  --force        pour --html, remplacer aussi les fichiers qu'aucun export n'a écrits\n"
    "  --max-pages N  pour --html, le nombre de pages permis (10000)\n"
    "  --watch        pour --html, écrire le site de nouveau à chaque modification\n"
    "                 du fichier d'aide, jusqu'à Ctrl-C\n"
    "  --lang=en      tous les textes en anglais (fr: en français, par défaut)\n"
    "  --             la fin des options\n"
    "\n"
    "Codes de sortie: 0 succès; 1 fichier illisible, ou source qui ne peut pas tout dire;\n"
    "--check: 1 s'il y a des constatations, 2 si le fichier est illisible;\n"
    "2 ligne de commande erronée; 255 navigation ou export interrompu.\n";

// Keeps the sections and the order of FrenchUsage. A reader sees one of the two texts, so an
// option told in one has to be told in the other. The placeholders are translated, the options
// themselves are not.
constexpr std::string_view EnglishUsage =
    "Usage: glosaview [--names UNIT] FILE.HLP [CONTEXT|NAME]\n"
    "       glosaview MODE [--names UNIT] [--width N] [--notes] FILE.HLP\n"
    "       glosaview --html FOLDER [--force] [--max-pages N] [--watch] [--names UNIT]\n"
    "                 FILE.HLP\n"
    "\n"
    "Reads a help file compiled by GLOSA: without a mode, shows it in the terminal,\n"
    "from the topic of this context number or name (by default the first one).\n"
    "\n"
    "Modes:\n"
    "  --dump         the whole file as text, in file order\n"
    "  --json         the same as JSON\n"
    "  --source       a source that GLOSA compiles back to this same file\n"
    "                 (code page 850, lines ended by CR LF)\n"
    "  --check        what makes the help wrong for its readers, one finding a line\n"
    "  --html FOLDER  the file as a web site in this folder: a page a topic and an index\n"
    "  --help         this help\n"
    "  --version      the version\n"
    "\n"
    "Options:\n"
    "  --names UNIT   the names of the topics, taken from this Pascal unit of GLOSA\n"
    "                 (by default: the .PAS unit beside the help file, if there is one)\n"
    "  --no-names     the topics by their numbers, no unit read (for git diff)\n"
    "  --width N      for --check, the width allowed to fixed lines (78)\n"
    "  --notes        for --check, the notes too: the topics that browsing from the\n"
    "                 first one does not reach (the exit code stays)\n"
    "  --force        for --html, also replace the files that no export wrote\n"
    "  --max-pages N  for --html, the number of pages allowed (10000)\n"
    "  --watch        for --html, write the site again after every change of the\n"
    "                 help file, until Ctrl-C\n"
    "  --lang=en      every text in English (fr: in French, the default)\n"
    "  --             the end of the options\n"
    "\n"
    "Exit codes: 0 success; 1 a file that cannot be read, or a source that cannot\n"
    "tell all; --check: 1 when there are findings, 2 when the file cannot be read;\n"
    "2 a command line that means nothing; 255 browsing or export interrupted.\n";

}  // namespace

// The view points into a literal, so it stays valid after the call. The line end is already part
// of the text.
std::string_view Version() {
  return InChosenLanguage<std::string_view>("Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n",
                                            "Help Viewer Version 1.0  GLOSA for Linux\n");
}

// Both texts are constants that live as long as the program, so the view can be kept. They end
// with a line end of their own.
std::string_view Usage() {
  return InChosenLanguage(FrenchUsage, EnglishUsage);
}

// The prefix is made a std::string so that + can join the pieces after it. "option inconnue
// --dumb" becomes "Erreur: option inconnue --dumb (glosaview --help montre l'usage)", without a
// line end.
std::string UsageErrorLine(std::string_view problem) {
  return InChosenLanguage<std::string>("Erreur: ", "Error: ") + std::string(problem) +
         InChosenLanguage(" (glosaview --help montre l'usage)",
                          " (glosaview --help shows the usage)");
}

// The parser passes the argument whole, with its '=' part: --dump=yes is reported as such, which
// shows that the value was the trouble and not the mode.
std::string UnknownOption(std::string_view option) {
  return InChosenLanguage("option inconnue ", "unknown option ") + std::string(option);
}

// The option comes first in both languages, so just the ending is chosen. The parser passes the
// bare name: --width= and a final --width both give "--width attend une valeur".
std::string OptionNeedsValue(std::string_view option) {
  return std::string(option) + InChosenLanguage(" attend une valeur", " needs a value");
}

// The upper bound comes from the caller and follows LargestWidth, but the lower bound 1 is written
// into the text and has to match the test in ParseWidth. "7x" with 1000 gives "largeur «7x»: un
// nombre de 1 à 1000 attendu".
std::string BadWidth(std::string_view value, int largest) {
  return InChosenLanguage("largeur «", "width «") + std::string(value) +
         InChosenLanguage("»: un nombre de 1 à ", "»: a number from 1 to ") +
         std::to_string(largest) + InChosenLanguage(" attendu", " expected");
}

// Which languages are known is decided by TextLanguageNamed, while fr and en are spelled out here,
// so a language added there needs both texts changed.
std::string UnknownLanguage(std::string_view value) {
  return InChosenLanguage("langue «", "language «") + std::string(value) +
         InChosenLanguage("»: fr ou en attendu", "»: fr or en expected");
}

// The first is the mode met earlier on the command line, the second the one that clashed with it.
// A mode given twice is named on both sides.
std::string TwoModes(std::string_view first, std::string_view second) {
  return InChosenLanguage("un seul mode à la fois: ", "one mode at a time: ") + std::string(first) +
         InChosenLanguage(" et ", " and ") + std::string(second);
}

std::string NoHelpFile() {
  return InChosenLanguage("fichier d'aide attendu", "help file expected");
}

// The extra name is the first one beyond those allowed: b.hlp for "--dump a.hlp b.hlp", since a
// mode takes a single file.
std::string TooManyNames(std::string_view extra) {
  return InChosenLanguage("de trop: ", "one too many: ") + std::string(extra);
}

// Like the texts for --notes, --force, --max-pages and --watch below, this one takes no value: the
// option and its mode are both fixed, so the literal is the whole message.
std::string WidthWithoutCheck() {
  return InChosenLanguage("--width ne sert qu'à --check", "--width is for --check only");
}

std::string NotesWithoutCheck() {
  return InChosenLanguage("--notes ne sert qu'à --check", "--notes is for --check only");
}

std::string ForceWithoutHtml() {
  return InChosenLanguage("--force ne sert qu'à --html", "--force is for --html only");
}

// No upper bound is named because ParseMaxPages sets none of its own. A number too large for
// std::size_t gets this same message.
std::string BadMaxPages(std::string_view value) {
  return InChosenLanguage("nombre de pages «", "number of pages «") + std::string(value) +
         InChosenLanguage("»: un nombre d'au moins 1 attendu",
                          "»: a number of at least 1 expected");
}

std::string MaxPagesWithoutHtml() {
  return InChosenLanguage("--max-pages ne sert qu'à --html", "--max-pages is for --html only");
}

std::string WatchWithoutHtml() {
  return InChosenLanguage("--watch ne sert qu'à --html", "--watch is for --html only");
}

std::string WatchFailed(std::string_view folder) {
  return InChosenLanguage<std::string>("surveillance impossible du dossier ",
                                       "cannot watch folder ") +
         std::string(folder);
}

std::string SiteWritten(std::string_view folder) {
  return InChosenLanguage<std::string>("site écrit dans ", "site written in ") +
         std::string(folder);
}

std::string NamesAndNoNames() {
  return InChosenLanguage("--names et --no-names ensemble", "--names and --no-names together");
}

// Carries its own prefix, unlike the reasons above: passed through UsageErrorLine, it would show
// "Erreur: " twice.
std::string OutputFailed() {
  return InChosenLanguage("Erreur: écriture impossible sur la sortie standard",
                          "Error: cannot write to standard output");
}

}  // namespace glosaview::cli_texts
