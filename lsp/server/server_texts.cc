/*
 * Builds the server's own phrases as new strings, with no state between calls. Each function asks
 * English which wording to take, and any language but English gets the French one. Names given by
 * the caller pass through Quoted, so that they carry the marks of the language around them.
 */
#include "lsp/server/server_texts.h"

namespace lsp::server_texts {

namespace {

bool English(glosa::Language words) {
  return words == glosa::Language::English;
}

// French marks are guillemets, two bytes each in UTF-8, with no blank inside. The text itself goes
// in unescaped.
std::string Quoted(glosa::Language words, std::string_view text) {
  return English(words) ? "\"" + std::string(text) + "\""
                        : "\xC2\xAB" + std::string(text) + "\xC2\xBB";
}

}  // namespace

// The note follows the report's text, which stays unchanged in front.
std::string AfterError(glosa::Language words, std::string_view text) {
  return std::string(text) + (English(words) ? " (after an error: glosa stops at the first)"
                                             : " (apr\xC3\xA8s une erreur: glosa s'arr\xC3\xAAte "
                                               "\xC3\xA0 la premi\xC3\xA8re)");
}

// The French literal is cut after \xA9 because a hex escape takes in every hex digit that follows:
// the e of "er" would become part of it. Other literals below are cut for the same reason, before
// an f.
std::string CreateTopic(glosa::Language words, std::string_view name) {
  return (English(words) ? "Create the topic "
                         : "Cr\xC3\xA9"
                           "er le topic ") +
         Quoted(words, name);
}

std::string SplitLine(glosa::Language words) {
  return English(words) ? "Split the line" : "Couper la ligne";
}

// A fragment without a capital or a full stop, like NeverDefined, unlike the whole sentences of
// NoSuchTopic.
std::string ContextNumber(glosa::Language words, int context) {
  return (English(words) ? "context " : "contexte ") + std::to_string(context);
}

std::string NeverDefined(glosa::Language words) {
  return English(words) ? "defined by no header"
                        : "d\xC3\xA9"
                          "fini par aucun en-t\xC3\xAAte";
}

std::string NoSuchTopic(glosa::Language words, std::string_view name) {
  return English(words)
             ? "No header defines " + Quoted(words, name) + ": the reference leads nowhere."
             : "Aucun en-t\xC3\xAAte ne d\xC3\xA9"
               "finit " +
                   Quoted(words, name) +
                   ": la r\xC3\xA9"
                   "f\xC3\xA9rence ne m\xC3\xA8ne nulle part.";
}

std::string NotAName(glosa::Language words, std::string_view name) {
  return English(words)
             ? Quoted(words, name) + " is no topic name: letters a to z, digits and _ only"
             : Quoted(words, name) +
                   " n'est pas un nom de topic: lettres a \xC3\xA0 z, chiffres et _ seulement";
}

// The line is printed as given, so the caller must already count from 1.
std::string NameTaken(glosa::Language words, std::string_view name, std::size_t line) {
  return English(words)
             ? Quoted(words, name) + " already names a topic, line " + std::to_string(line)
             : Quoted(words, name) + " nomme d\xC3\xA9j\xC3\xA0 un topic, ligne " +
                   std::to_string(line);
}

// The limit is written out in both wordings, so it has to change along with the limit that the
// caller tests. The line counts from 1 here too.
std::string LineWouldBeTooLong(glosa::Language words, std::size_t line) {
  return English(words)
             ? "Line " + std::to_string(line) + " would have more than 253 characters"
             : "La ligne " + std::to_string(line) + " aurait plus de 253 caract\xC3\xA8res";
}

std::string NothingToRename(glosa::Language words) {
  return English(words) ? "Only a topic's name can be renamed, in its header or a reference"
                        : "Seul le nom d'un topic se renomme, dans son en-t\xC3\xAAte ou une "
                          "r\xC3\xA9"
                          "f\xC3\xA9rence";
}

}  // namespace lsp::server_texts
