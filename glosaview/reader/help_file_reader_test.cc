#include "glosaview/reader/help_file_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "glosa/host/memory_host.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/read_error_testing.h"

namespace glosaview {
namespace {

using testing_support::Bytes;
using testing_support::CompileWithGlosa;
using testing_support::DemoSource;
using testing_support::ReadErrorOf;

// The demonstration file, 170 bytes: topics at 12 and 57, the index at 86
// with 20 entries (context 3 at byte 102, 10 at 130, 11 at 134).
const std::string& DemoFile() {
  static const std::string file = CompileWithGlosa(DemoSource).HelpFile;
  return file;
}

std::string ErrorOf(std::string_view bytes) {
  return ReadErrorOf([bytes] { ParseHelpFile("DEMO.HLP", bytes); });
}

TEST(HelpFileReaderTest, ReadsTheDemonstrationFileIntoTheModel) {
  ASSERT_EQ(DemoFile().size(), 170u);
  const HelpFile file = ParseHelpFile("DEMO.HLP", DemoFile());

  EXPECT_EQ(file.FileSize, 170);
  EXPECT_EQ(file.IndexOffset, 86);
  ASSERT_EQ(file.Topics.size(), 2u);
  const Topic& intro = file.Topics[0];
  EXPECT_EQ(intro.Offset, 12);
  EXPECT_EQ(intro.Contexts, std::vector<uint16_t>{3});
  ASSERT_EQ(intro.Paragraphs.size(), 1u);
  EXPECT_TRUE(intro.Paragraphs[0].Wraps);
  EXPECT_EQ(intro.Paragraphs[0].Text, "Welcome. Read the\xFFindex first. ");
  ASSERT_EQ(intro.References.size(), 1u);
  EXPECT_EQ(intro.References[0].Target, 10);
  EXPECT_EQ(intro.References[0].Offset, 15);
  EXPECT_EQ(intro.References[0].Length, 9);

  const Topic& index = file.Topics[1];
  EXPECT_EQ(index.Offset, 57);
  EXPECT_EQ(index.Contexts, (std::vector<uint16_t>{10, 11}));
  EXPECT_EQ(index.Paragraphs[0].Text, "Back to Intro. ");
  EXPECT_EQ(index.References[0].Target, 3);

  ASSERT_EQ(file.Index.size(), 20u);
  for (size_t context = 0; context < file.Index.size(); ++context) {
    const int32_t expected = context == 3 ? 12 : context == 10 || context == 11 ? 57 : NoTopic;
    EXPECT_EQ(file.Index[context], expected) << context;
  }
  EXPECT_FALSE(file.Names);
}

TEST(HelpFileReaderTest, ReadsTheFileThroughTheHost) {
  glosa::MemoryHost host;
  host.AddFile("help/demo.hlp", DemoFile());
  const HelpFile file = ReadHelpFile(host, "HELP\\DEMO.HLP");
  EXPECT_EQ(file.FileName, "HELP\\DEMO.HLP");
  EXPECT_EQ(file.Topics.size(), 2u);
  EXPECT_EQ(host.OpenHandles(), 0);
  EXPECT_EQ(host.Calls(glosa::HostOperation::Write), 0);
}

// What GLOSA can write but a viewer must take in its stride.
TEST(HelpFileReaderTest, OddButReadableFilesAreNoError) {
  // Text before the first header: a topic no index entry leads to.
  const HelpFile unindexed = ParseHelpFile("A.HLP", CompileWithGlosa("lost\r\nkept\r\n").HelpFile);
  ASSERT_EQ(unindexed.Topics.size(), 1u);
  EXPECT_TRUE(unindexed.Topics[0].Contexts.empty());
  EXPECT_TRUE(unindexed.Index.empty());

  const HelpFile unresolved =
      ParseHelpFile("B.HLP", CompileWithGlosa(".topic A\r\nSee {Nowhere}.\r\n").HelpFile);
  EXPECT_EQ(unresolved.Topics[0].References[0].Target, UnresolvedContext);

  // A reference to a number the index does not hold, and an empty topic.
  std::string edited = DemoFile();
  edited[52] = 50;
  EXPECT_EQ(ParseHelpFile("C.HLP", edited).Topics[0].References[0].Target, 50);
  const HelpFile empty = ParseHelpFile("D.HLP", CompileWithGlosa("").HelpFile);
  EXPECT_TRUE(empty.Topics[0].Paragraphs.empty());

  // No topic at all, and a shown text that is empty at the very end.
  EXPECT_TRUE(ParseHelpFile("E.HLP", "ZKQW" + Bytes({8, 0, 0, 0, 12, 0, 0, 0, 0x11, 0x27, 0, 0}))
                  .Topics.empty());
  edited = DemoFile();
  edited[54] = 32;
  edited[56] = 0;
  EXPECT_EQ(ParseHelpFile("F.HLP", edited).Topics[0].References[0].Offset, 32);
}

struct Damage {
  const char* What;
  std::string Bytes;
  std::string Message;
  friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.What; }
};

// The demonstration file with bytes from at replaced.
std::string Edited(std::size_t at, std::string_view bytes) {
  std::string file = DemoFile();
  file.replace(at, bytes.size(), bytes);
  return file;
}

class DamagedFileTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, IsRefusedWithTheOffsetAndWhatIsWrong) {
  EXPECT_EQ(ErrorOf(GetParam().Bytes), "Erreur: DEMO.HLP, octet " + GetParam().Message);
}

std::vector<Damage> Damages() {
  const std::string& demo = DemoFile();
  std::string truncated = demo.substr(0, 166);
  truncated[4] = static_cast<char>(158);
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

INSTANTIATE_TEST_SUITE_P(Edits, DamagedFileTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& test) {
                           return std::string(test.param.What);
                         });

TEST(HelpFileReaderTest, AFileThatCannotBeOpenedNamesItself) {
  glosa::MemoryHost host;
  EXPECT_EQ(ReadErrorOf([&host] { ReadHelpFile(host, "NONE.HLP"); }),
            "Erreur: NONE.HLP: fichier introuvable");
}

}  // namespace
}  // namespace glosaview
