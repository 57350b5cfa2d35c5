/*
 * Checks WriteDump on a HelpFile built by hand, so that no compiler or parser takes part. The
 * first test compares the whole dump as one text; the second adds unit names to a fresh copy of
 * the same file and looks for the lines they change.
 */
#include "glosaview/dump/dump_writer.h"

#include <gtest/gtest.h>

#include <sstream>

#include "glosaview/reader/compiled_help_testing.h"

namespace glosaview {
namespace {

// Two topics with what a file may hold that is odd but readable.
HelpFile OddFile() {
  HelpFile file;
  file.FileName = "ODD.HLP";
  file.FileSize = 120;
  file.IndexOffset = 80;
  // The first paragraph has 20 bytes, so offset 26 is the sixth byte of the second one, its middle
  // CR.
  file.Topics = testing_support::RecordsOf({
      Topic{12,
            {{true, "\r\rSee the\xFFkey, caf\x82 "}, {false, "\r\t x\x01\r  y\r"}},
            {{3, 7, 7}, {UnresolvedContext, 1, 0}, {7, 26, 1}},
            {1, 2}},
      Topic{69, {}, {}, {}},
  });
  // Contexts 1 and 2 share the topic at 12, and no entry leads to the one at 69.
  file.Index = {NoTopic, 12, 12, NoTopic};
  return file;
}

std::string Dumped(const HelpFile& file) {
  std::ostringstream out;
  WriteDump(file, out);
  return out.str();
}

TEST(DumpWriterTest, ShowsEveryByteAndEveryNumber) {
  // References to 3, whose entry has no topic, and to 7, beyond the four entries, read the same.
  EXPECT_EQ(Dumped(OddFile()),
            "fichier ODD.HLP, 120 octets\n"
            "en-tête: signature ZKQW, 112 octets après la taille, index à l'octet 80\n"
            "noms: aucun\n"
            "\n"
            "topic 1, octet 12, contexte 1, contexte 2\n"
            "  paragraphe 1, ajusté, 20 octets\n"
            "    |\n"
            "    |\n"
            "    | See the␣key, café \n"
            "  paragraphe 2, fixe, 10 octets\n"
            "    |\n"
            "    | ␉ x␁\n"
            "    |   y\n"
            "  référence 1: contexte 3, sans topic, position 7, longueur 7, «the␣key»\n"
            "  référence 2: contexte FFFF, non résolu, position 1, longueur 0, «»\n"
            "  référence 3: contexte 7, sans topic, position 26, longueur 1, «␍»\n"
            "\n"
            "topic 2, octet 69, aucun contexte\n"
            "\n"
            "index, octet 80, 4 entrées\n"
            "  contexte 0: aucun topic\n"
            "  contexte 1: topic 1, octet 12\n"
            "  contexte 2: topic 1, octet 12\n"
            "  contexte 3: aucun topic\n");
}

TEST(DumpWriterTest, NamesFromTheUnitStandBesideTheirNumbers) {
  HelpFile file = OddFile();
  // The constants are not in order of value, so each name must be found by its number.
  file.Names = UnitNames{"ODD.PAS", "ODD", {{"Both", 2}, {"First", 1}, {"Gone", 3}, {"Far", 90}}};
  const std::string dump = Dumped(file);
  EXPECT_NE(dump.find("noms: ODD.PAS, unité ODD, 4 constantes\n"), std::string::npos);
  EXPECT_NE(dump.find("topic 1, octet 12, contexte 1 (First), contexte 2 (Both)\n"),
            std::string::npos);
  EXPECT_NE(dump.find("référence 1: contexte 3 (Gone), sans topic,"), std::string::npos);
  EXPECT_NE(dump.find("  contexte 3 (Gone): aucun topic\n"
                      "  contexte 90 (Far): hors de l'index\n"),
            std::string::npos);
}

}  // namespace
}  // namespace glosaview
