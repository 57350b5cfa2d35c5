/*
 * Turns the command line into an exit code: it answers help and version, refuses unknown options,
 * or runs the server on the channel. Arguments are gone through twice, first for the language and
 * then for the rest, so the texts come out right whatever the order.
 */
#include "lsp/server/command_line.h"

#include "lsp/server/server.h"

namespace lsp {

namespace {

constexpr int UsageExitCode = 2;

std::string Usage(glosa::Language words) {
  if (words == glosa::Language::English) {
    return "Usage: glosa-lsp [--lang=fr|--lang=en] [--stdio]\n"
           "The language server of GLOSA help sources, for editors: it speaks the\n"
           "Language Server Protocol on its standard input and output.\n"
           "  --lang=en   reports and texts in English (French by default)\n"
           "  --stdio     standard input and output, as always\n"
           "  --help      this help; --version  the version\n"
           "See glosa-lsp(1).\n";
  }
  // The literals are split after some escapes because a hex escape takes in each hex digit that
  // follows: the "d" of "diteurs" would become part of \xA9.
  return "Syntaxe: glosa-lsp [--lang=fr|--lang=en] [--stdio]\n"
         "Le serveur de langage des sources d'aide GLOSA, pour les \xC3\xA9"
         "diteurs: il parle\n"
         "le Language Server Protocol sur son entr\xC3\xA9"
         "e et sa sortie standard.\n"
         "  --lang=en   messages et textes en anglais (en fran\xC3\xA7"
         "ais par d\xC3\xA9"
         "faut)\n"
         "  --stdio     entr\xC3\xA9"
         "e et sortie standard, comme toujours\n"
         "  --help      cette aide; --version  la version\n"
         "Voir glosa-lsp(1).\n";
}

}  // namespace

int RunServer(Channel& channel, Channel& errors, const std::vector<std::string>& arguments) {
  ServerOptions options;
  for (const std::string& argument : arguments) {
    if (argument == "--lang=en") options.Words = glosa::Language::English;
  }
  // The first argument that is help, version or unknown decides, and those after it are not looked
  // at.
  for (const std::string& argument : arguments) {
    if (argument == "--help") {
      channel.Write(Usage(options.Words));
      return 0;
    }
    if (argument == "--version") {
      channel.Write("glosa-lsp " GLOSA_LSP_VERSION "\n");
      return 0;
    }
    if (argument != "--lang=fr" && argument != "--lang=en" && argument != "--stdio") {
      // Goes to errors, so the channel that otherwise carries the protocol stays empty.
      errors.Write((options.Words == glosa::Language::English ? "glosa-lsp: unknown option "
                                                              : "glosa-lsp: option inconnue ") +
                   argument + "\n" + Usage(options.Words));
      return UsageExitCode;
    }
  }
  return Server(channel, options).Run();
}

}  // namespace lsp
