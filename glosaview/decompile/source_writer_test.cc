#include "glosaview/decompile/source_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/help_file_reader.h"
#include "glosaview/reader/unit_names.h"

namespace glosaview {
namespace {

using testing_support::CompiledHelp;
using testing_support::CompileWithGlosa;
using testing_support::DemoSource;

// Compiles anew at each call, so a test may edit its file without touching another's. Without
// names the file has no unit, and the writer falls back on names such as Context10.
HelpFile Demo(bool withNames = true) {
  const CompiledHelp compiled = CompileWithGlosa(DemoSource);
  HelpFile file = ParseHelpFile("DEMO.HLP", compiled.HelpFile);
  if (withNames) file.Names = ParseUnit("DEMO.PAS", compiled.Unit).Names;
  return file;
}

TEST(SourceWriterTest, TheDemonstrationSourceComesBackAsItWasWritten) {
  const DecompiledSource named = DecompileHelpFile(Demo());
  EXPECT_EQ(named.Bytes, DemoSource);
  EXPECT_TRUE(named.Problems.empty());

  // Context3 has no number because automatic numbering begins there. After 3 the compiler would
  // give 4, so Context10 needs "=10"; 11 follows 10 and needs none.
  const DecompiledSource numbered = DecompileHelpFile(Demo(false));
  EXPECT_EQ(numbered.Bytes,
            ".topic Context3\r\n"
            "Welcome. Read {the index:Context10} first.\r\n"
            "\r\n"
            ".topic Context10=10, Context11\r\n"
            "Back to {Intro:Context3}.\r\n");
  EXPECT_TRUE(numbered.Problems.empty());
}

TEST(SourceWriterTest, LongTextIsSplitAtBlanksWhereALineMayBegin) {
  std::string words;
  // Puts ".dot" after word6, word13, word20 and word27, since a wrapping line cannot begin with a
  // dot.
  for (int i = 0; i < 30; ++i) words += "word" + std::to_string(i) + (i % 7 == 6 ? " .dot " : " ");
  const CompiledHelp compiled = CompileWithGlosa(".topic A\r\n" + words + "\r\n");
  HelpFile file = ParseHelpFile("A.HLP", compiled.HelpFile);
  file.Names = ParseUnit("A.PAS", compiled.Unit).Names;
  const DecompiledSource source = DecompileHelpFile(file);
  // The first line has 78 characters. The second stops at 72, because word21 and its blank would
  // make it 79. The blank that ends the words is kept on the last line.
  EXPECT_EQ(source.Bytes,
            ".topic A\r\n"
            "word0 word1 word2 word3 word4 word5 word6 .dot word7 word8 word9 word10 word11\r\n"
            "word12 word13 .dot word14 word15 word16 word17 word18 word19 word20 .dot\r\n"
            "word21 word22 word23 word24 word25 word26 word27 .dot word28 word29 \r\n");
}

// One way to make the demonstration inexpressible: the case's name, which also names the test, the
// change to the parsed file, and the whole problem line expected first.
struct Inexpressible {
  const char* What;
  std::function<void(HelpFile&)> Edit;
  std::string Problem;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const Inexpressible& c, std::ostream* out) { *out << c.What; }
};

class InexpressibleTest : public testing::TestWithParam<Inexpressible> {};

// No line of the closest source is one that GLOSA refuses for its length.
TEST_P(InexpressibleTest, IsToldWithItsPlaceAndTheClosestSourceWritten) {
  HelpFile file = Demo();
  GetParam().Edit(file);
  const DecompiledSource source = DecompileHelpFile(file);
  // Must stop the test, since front() on an empty vector is undefined.
  ASSERT_FALSE(source.Problems.empty());
  // Compares the first problem and no later ones, so an edit may cause more than one.
  EXPECT_EQ(source.Problems.front(), GetParam().Problem);
  EXPECT_FALSE(source.Bytes.empty() && !file.Topics.empty());
  // Looks for the compiler's own complaint about long lines, which would show that the writer had
  // not split, cut or shortened one.
  const CompiledHelp compiled = CompileWithGlosa(source.Bytes);
  EXPECT_EQ(compiled.Console.find("Ligne de plus de"), std::string::npos) << compiled.Console;
}

// Returns a reference into the file, so that the cases change the file itself.
Paragraph& FirstParagraph(HelpFile& file, std::size_t topic) {
  return file.Topics[topic].Paragraphs[0];
}

const std::string Intro = "DEMO.HLP: topic Intro (contexte 3): ";
const std::string Index = "DEMO.HLP: topic Index (contextes 10, 11): ";

// Text positions count from 0 in the compiled text, which has no braces or reference names: in
// "Welcome. Read the index", 14 is the t of "the" and 17 the gap after it. An ordinary blank put
// at 17 cannot stand in a reference; the character it replaces can, and the next case shows it as
// ␣. Clearing Wraps on the second topic leaves a fixed paragraph without a line end, which is the
// problem reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, InexpressibleTest,
    testing::Values(
        Inexpressible{"BlankInAReference",
                      [](HelpFile& file) { FirstParagraph(file, 0).Text[17] = ' '; },
                      Intro + "la référence 1 «the index» contient une espace: son texte ne "
                              "s'écrit pas entre accolades"},
        Inexpressible{"ReferenceBeginningWithABrace",
                      [](HelpFile& file) { FirstParagraph(file, 0).Text[14] = '{'; },
                      Intro + "la référence 1 «{he␣index» contient «{» en tête: son texte ne "
                              "s'écrit pas entre accolades"},
        Inexpressible{"ReferencesOverlap",
                      [](HelpFile& file) {
                        file.Topics[0].References.push_back({3, 16, 2});
                      },
                      Intro + "la référence 2 commence avant la fin de la précédente"},
        Inexpressible{"ReferenceOnAnEmptyLine",
                      [](HelpFile& file) {
                        FirstParagraph(file, 1).Text.insert(0, "\r");
                        // Moves the reference to the empty line just inserted, where there is no
                        // text to put between braces.
                        file.Topics[1].References[0] = {3, 1, 0};
                      },
                      Index + "la référence 1 ne tombe sur aucune ligne du texte"},
        Inexpressible{"ReferenceToANumberWithoutTopic",
                      [](HelpFile& file) { file.Topics[0].References[0].Target = 50; },
                      Intro + "la référence 1 mène au contexte 50, qu'aucun topic n'a: une "
                              "source ne peut pas y mener"},
        Inexpressible{"FixedLineWithoutItsBlank",
                      [](HelpFile& file) { FirstParagraph(file, 1).Wraps = false; },
                      Index + "le paragraphe 1 ne finit pas par un retour à la ligne"},
        Inexpressible{"ParagraphsWithoutSeparation",
                      [](HelpFile& file) {
                        // Wraps like the paragraph before it, so neither an empty line nor an
                        // indent keeps the two apart.
                        file.Topics[1].Paragraphs.push_back({true, "again "});
                      },
                      Index + "le paragraphe 2 suit le précédent sans ligne vide ni changement "
                              "de retrait"},
        Inexpressible{"EmptyParagraph",
                      [](HelpFile& file) {
                        file.Topics[1].Paragraphs.push_back({true, "\r\r"});
                      },
                      Index + "le paragraphe 2 n'a pas de texte après ses lignes vides"},
        Inexpressible{"LineBeginningWithADot",
                      [](HelpFile& file) { FirstParagraph(file, 1).Text[0] = '.'; },
                      Index + "paragraphe 1, ligne 1: une ligne ajustée ne peut pas commencer "
                              "par «.»"},
        Inexpressible{"LineFeedInTheText",
                      [](HelpFile& file) { FirstParagraph(file, 1).Text[4] = '\n'; },
                      Index + "paragraphe 1, ligne 1: un saut de ligne (octet 10) y finirait la "
                              "ligne"},
        Inexpressible{"CarriageReturnInAWrappingParagraph",
                      [](HelpFile& file) { FirstParagraph(file, 1).Text[4] = '\r'; },
                      Index + "le paragraphe 1, ajusté, a un retour à la ligne dans son texte"},
        Inexpressible{
            "LineTooLong",
            [](HelpFile& file) {
              // The blank in front and the carriage return at the end make this a proper fixed
              // paragraph, so its length is the first thing wrong. The carriage return is not
              // counted: 1 + 300 gives 301.
              file.Topics[1].Paragraphs.push_back({false, " " + std::string(300, 'x') + "\r"});
            },
            Index + "paragraphe 2, ligne 1: 301 caractères, plus que les 253 d'une "
                    "ligne de source; elle est écrite sur 2 lignes"},
        Inexpressible{"IndexLongerThanGlosaWrites",
                      [](HelpFile& file) { file.Index.resize(30, NoTopic); },
                      "DEMO.HLP: l'index a 30 entrées, GLOSA en écrit 20 pour ces contextes"},
        Inexpressible{"NoTopic",
                      [](HelpFile& file) {
                        file.Topics.clear();
                        // An empty index matches the expected length of 0, and the unit rebuilt
                        // without constants has no name that could lack a topic.
                        file.Index.clear();
                        file.Names = UnitNames{file.Names->FileName(), file.Names->UnitName()};
                      },
                      "DEMO.HLP: aucun topic: GLOSA en écrit toujours au moins un"},
        Inexpressible{"NameWithoutTopic",
                      [](HelpFile& file) {
                        // Context 5 lies between the topics' contexts 3, 10 and 11, and none has
                        // it.
                        file.Names->Add({"Lost", 5});
                      },
                      "DEMO.HLP: nom Lost (contexte 5): aucun topic du fichier n'a ce contexte: "
                      "aucune source ne redonne ce nom"},
        Inexpressible{"NumberWithoutName",
                      [](HelpFile& file) {
                        const std::vector<UnitConstant>& constants = file.Names->Constants();
                        // The new object is built in full before the assignment replaces the one
                        // that constants refers to. The constant dropped is the name of context
                        // 11.
                        file.Names = UnitNames{file.Names->FileName(),
                                               file.Names->UnitName(),
                                               {constants.begin() + 1, constants.end()}};
                      },
                      Index + "le contexte 11 n'a pas de nom dans l'unité; il revient sous le "
                              "nom Context11"},
        Inexpressible{"HeaderTooLong",
                      [](HelpFile& file) {
                        for (int i = 0; i < 12; ++i) {
                          // Each name has 20 characters and repeats number 10, so it needs "=10"
                          // and takes 25 with its comma and blank. Twelve make 300 of the 325;
                          // nine fit within 253 and three are left out.
                          file.Names->Add({"Name" + std::string(16, char('a' + i)), 10});
                        }
                      },
                      Index + "la ligne d'en-tête aurait 325 caractères, plus que les 253 d'une "
                              "ligne; 3 noms n'y sont pas écrits, et leurs contextes ne mènent "
                              "plus à ce topic"}),
    [](const testing::TestParamInfo<Inexpressible>& test) { return std::string(test.param.What); });

// The compiler reads a source as UTF-8 when it is valid UTF-8.
bool CompilerReadsUtf8() {
  // A compiler that does not know the byte order mark finds no header on the first line and
  // defines no hcA. The blank in the search keeps longer names from matching.
  return CompileWithGlosa("\xEF\xBB\xBF.topic A\r\n").Unit.find("hcA ") != std::string::npos;
}

TEST(SourceWriterTest, TextThatWouldReadAsUtf8ComesBackInUtf8) {
  if (!CompilerReadsUtf8()) GTEST_SKIP() << "this compiler reads no source as UTF-8";
  // The lost name of the unresolved reference was what made it code page 850.
  const CompiledHelp first = CompileWithGlosa(".topic A\r\n\xC3\xA9t\xC3\xA9 {x:caf\x82}\r\n");
  // Byte 82 alone is not valid UTF-8, so the first source was read as code page 850 and C3 A9 as
  // two characters. The help file does not keep the unresolved name that held it, and what remains
  // would pass for UTF-8.
  HelpFile file = ParseHelpFile("DEMO.HLP", first.HelpFile);
  file.Names = ParseUnit("DEMO.PAS", first.Unit).Names;
  const DecompiledSource source = DecompileHelpFile(file);
  // The byte order mark shows that the text was converted, not copied.
  EXPECT_EQ(source.Bytes.substr(0, 3), "\xEF\xBB\xBF");
  const CompiledHelp second = CompileWithGlosa(source.Bytes);
  // Had C3 A9 been read as one character the second time, the two help files would differ.
  EXPECT_EQ(second.HelpFile, first.HelpFile);
  EXPECT_EQ(second.Unit, first.Unit);
}

}  // namespace
}  // namespace glosaview
