/*
 * Supplies damaged help files for tests, each with a name and the message expected for it. Most
 * are the compiled demonstration file with a few bytes overwritten; others are cut short or
 * written out byte by byte. The positions and messages rest on the exact layout of the
 * demonstration file, 170 bytes with topics at 12 and 57 and the index at 86, so a change to its
 * source or to the compiler's output means working them out again.
 */
#include "glosaview/reader/damaged_help_files_testing.h"

#include <string_view>

#include "glosaview/reader/compiled_help_testing.h"

namespace glosaview::testing_support {

namespace {

// The demonstration file with bytes from at replaced.
std::string Edited(std::size_t at, std::string_view bytes) {
  // A copy, since DemoFile hands out the shared original.
  std::string file = DemoFile();
  // Replaces as many bytes as it puts in, so the size stays 170 and only the edited field is
  // wrong. Zero bytes have to come through Bytes, because a literal turned into a view ends at the
  // first zero.
  file.replace(at, bytes.size(), bytes);
  return file;
}

}  // namespace

const std::string& DemoFile() {
  // Compiled once, on the first call, and kept for the rest of the run.
  static const std::string file = CompileWithGlosa(DemoSource).HelpFile;
  return file;
}

std::vector<Damage> Damages() {
  const std::string& demo = DemoFile();
  // Cuts off the last four bytes, which are one index entry.
  std::string truncated = demo.substr(0, 166);
  // Makes the size field at byte 4 agree with the cut, 166 - 8 = 158, so that the header passes
  // and the index is what fails: its entries start at 90, which leaves 76 bytes for the 80
  // announced. CutWithoutItsSize keeps the old 162 and fails at the header.
  truncated[4] = static_cast<char>(158);
  // Each message starts with the byte where the fault is noticed, which need not be the edited
  // one. Index entries take four bytes from 90 on, so context 3 is at 90 + 3 * 4 = 102 and context
  // 11 at 134. LastRecordTruncated sets the text size at 61 to 22: the text from 64 then ends at
  // 86, where the index begins, and no room is left for the count of references. The messages are
  // in French, so they fit only while that language is chosen.
  return {
      {"Empty", "",
       "0: fichier de 0 octet, trop court pour l'en-tête de 12 octets d'un fichier d'aide"},
      {"ShortHeader", demo.substr(0, 10),
       "0: fichier de 10 octets, trop court pour l'en-tête de 12 octets d'un fichier d'aide"},
      {"Magic", Edited(0, "X"),
       "0: pas un fichier d'aide: signature 58 4B 51 57 au lieu de 5A 4B 51 57 (ZKQW)"},
      {"SizeField", Edited(4, "\xA3"),
       "4: l'en-tête annonce 163 octets après ce champ, le fichier de 170 octets en a 162"},
      {"CutWithoutItsSize", demo.substr(0, 166),
       "4: l'en-tête annonce 162 octets après ce champ, le fichier de 166 octets en a 158"},
      {"FuzzingFinding",
       Bytes({0x5A, 0x4B, 0x51, 0x57, 0x36, 0, 0, 0, 0x0C, 0, 0, 0, 0x10, 0x27, 0x25, 0}),
       "4: l'en-tête annonce 54 octets après ce champ, le fichier de 16 octets en a 8"},
      {"FuzzingFindingWithItsSize",
       Bytes({0x5A, 0x4B, 0x51, 0x57, 8, 0, 0, 0, 0x0C, 0, 0, 0, 0x10, 0x27, 0x25, 0}),
       "12: enregistrement de type 10000 là où l'index (type 10001) commence"},
      {"IndexPastTheEnd", Edited(8, "\xA8"),
       "8: l'index serait à l'octet 168, hors de la place qu'il peut prendre (12 à 166)"},
      {"IndexInTheHeader", Edited(8, "\x04"),
       "8: l'index serait à l'octet 4, hors de la place qu'il peut prendre (12 à 166)"},
      {"IndexAtATopic", Edited(8, "\x39"),
       "57: enregistrement de type 10000 là où l'index (type 10001) commence"},
      {"IndexType", Edited(86, "\x12"),
       "86: enregistrement de type 10002 là où l'index (type 10001) commence"},
      {"IndexCount", Edited(88, "\x15"),
       "88: l'index annonce 21 entrées (84 octets), la fin du fichier en a 80"},
      {"IndexOfOneEntry", Edited(88, "\x01"),
       "88: l'index annonce 1 entrée (4 octets), la fin du fichier en a 80"},
      {"TruncatedIndex", truncated,
       "88: l'index annonce 20 entrées (80 octets), la fin du fichier en a 76"},
      {"IndexBeyondAnyContext", Edited(88, Bytes({0xFF, 0xFF})),
       "88: l'index annonce 65535 entrées, plus que les 8190 qu'il peut tenir"},
      {"EntryOutsideTheFile", Edited(102, "\xC8"),
       "102: l'entrée du contexte 3 mène hors du fichier (octet 200)"},
      {"NegativeEntry", Edited(102, Bytes({0xFE, 0xFF, 0xFF, 0xFF})),
       "102: l'entrée du contexte 3 mène hors du fichier (octet -2)"},
      {"EntryInTheHeader", Edited(102, "\x04"),
       "102: l'entrée du contexte 3 mène dans l'en-tête (octet 4)"},
      {"EntryInTheIndex", Edited(130, "\x56"),
       "130: l'entrée du contexte 10 mène dans l'index (octet 86)"},
      {"EntryInsideATopic", Edited(134, "\x3A"),
       "134: l'entrée du contexte 11 mène à l'octet 58, au milieu du topic de l'octet 57"},
      {"TopicType", Edited(12, "\x11"),
       "12: enregistrement de type 10001 là où un topic (type 10000) commence"},
      {"NegativeParagraphCount", Edited(14, Bytes({0xFF, 0xFF})),
       "14: nombre de paragraphes négatif (-1)"},
      {"ParagraphCount", Edited(14, "\x1E"),
       "14: le topic de l'octet 12 annonce 30 paragraphes, il ne reste que 70 octets avant "
       "l'index (octet 86)"},
      {"TextSize", Edited(16, "\x60"),
       "16: le paragraphe 1 du topic de l'octet 12 annonce 96 octets de texte, il ne reste que "
       "67 octets avant l'index (octet 86)"},
      {"WrapFlag", Edited(18, "\x02"),
       "18: paragraphe 1: indicateur de retour à la ligne 2, 0 ou 1 attendu"},
      {"NegativeReferenceCount", Edited(50, Bytes({0xFF, 0xFF})),
       "50: nombre de références négatif (-1)"},
      {"ReferenceCount", Edited(50, "\x08"),
       "50: le topic de l'octet 12 annonce 8 références de 5 octets, il ne reste que 34 octets "
       "avant l'index (octet 86)"},
      {"ReferencePastTheText", Edited(54, "\x20"),
       "54: la référence 1 (position 32, longueur 9) sort du texte du topic (31 octets)"},
      {"ReferenceAtZero", Edited(54, Bytes({0})),
       "54: la référence 1 (position 0, longueur 9) sort du texte du topic (31 octets)"},
      {"ReferenceTooLong", Edited(56, "\x12"),
       "54: la référence 1 (position 15, longueur 18) sort du texte du topic (31 octets)"},
      {"LastRecordTruncated", Edited(61, "\x16"),
       "86: le topic de l'octet 57 est tronqué: il dépasse le début de l'index (octet 86)"},
  };
}

}  // namespace glosaview::testing_support
