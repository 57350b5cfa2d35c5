#include "glosaview/cli/cli_texts.h"

namespace glosaview::cli_texts {

const std::string_view Version = "Visionneuse d'Aide Version 1.0  GLOSA pour Linux\n";

const std::string_view Usage =
    "Usage: glosaview [--names UNITÉ] FICHIER.HLP [CONTEXTE|NOM]\n"
    "       glosaview MODE [--names UNITÉ] [--width N] FICHIER.HLP\n"
    "       glosaview --html DOSSIER [--force] [--watch] [--names UNITÉ] FICHIER.HLP\n"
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
    "  --watch        pour --html, écrire le site de nouveau à chaque modification\n"
    "                 du fichier d'aide, jusqu'à Ctrl-C\n"
    "  --             la fin des options\n"
    "\n"
    "Codes de sortie: 0 succès; 1 fichier illisible, ou source qui ne peut pas tout dire;\n"
    "--check: 1 s'il y a des constatations, 2 si le fichier est illisible;\n"
    "2 ligne de commande erronée.\n";

std::string UsageErrorLine(std::string_view problem) {
  return "Erreur: " + std::string(problem) + " (glosaview --help montre l'usage)";
}

std::string UnknownOption(std::string_view option) {
  return "option inconnue " + std::string(option);
}

std::string OptionNeedsValue(std::string_view option) {
  return std::string(option) + " attend une valeur";
}

std::string BadWidth(std::string_view value, int largest) {
  return "largeur «" + std::string(value) + "»: un nombre de 1 à " + std::to_string(largest) +
         " attendu";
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

std::string WatchWithoutHtml() {
  return "--watch ne sert qu'à --html";
}

std::string WatchFailed(std::string_view folder) {
  return "surveillance impossible du dossier " + std::string(folder);
}

std::string SiteWritten(std::string_view folder) {
  return "site écrit dans " + std::string(folder);
}

std::string OutputFailed() {
  return "Erreur: écriture impossible sur la sortie standard";
}

}  // namespace glosaview::cli_texts
