#ifndef GLOSAVIEW_DUMP_DUMP_TEXTS_H
#define GLOSAVIEW_DUMP_DUMP_TEXTS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The words of --dump, in the chosen language, in UTF-8; the numbers and
// the texts of the file come in as the dump shows them.
namespace glosaview::dump_texts {

// "fichier DEMO.HLP, 170 octets".
std::string FileLine(std::string_view fileName, int64_t size);
// "en-tête: signature ZKQW, 162 octets après la taille, index à l'octet 86".
std::string HeaderLine(int64_t sizeAfter, int64_t indexOffset);
// "noms: DEMO.PAS, unité DEMO, 3 constantes", "noms: aucun".
std::string NamesLine(std::string_view unitFile, std::string_view unit, std::size_t constants);
std::string NoNamesLine();

// "topic 1, octet 12, " before its contexts.
std::string TopicStart(int number, int64_t offset);
std::string Context(uint16_t context);
std::string NoContext();
std::string UnresolvedTarget();
std::string WithoutTopic();
// "  paragraphe 1, ajusté, 31 octets".
std::string ParagraphLine(int number, bool wraps, std::size_t size);
// "  référence 1: TARGET, position 15, longueur 9, «the␣index»".
std::string ReferenceLine(int number, std::string_view target, uint16_t offset, int length,
                          std::string_view shown);

// "index, octet 86, 20 entrées".
std::string IndexLine(int64_t offset, std::size_t entries);
// "topic 2, octet 57", where an entry leads.
std::string EntryTopic(std::size_t topic, int64_t offset);
std::string EntryWithoutTopic();
std::string OutsideIndex();

}  // namespace glosaview::dump_texts

#endif
