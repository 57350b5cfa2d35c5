/*
 * Checks the reader from three sides: the demonstration file must come out as the expected model,
 * odd but readable files must pass, and each prepared damage must be refused with its exact
 * message. Odd files are either compiled from a small source or made by changing single bytes of
 * the demonstration file, so those edits depend on its layout. A memory host stands in for the
 * file system where a file is opened by name.
 */
#include "glosaview/reader/help_file_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "glosa/host/memory_host.h"
#include "glosaview/reader/compiled_help_testing.h"
#include "glosaview/reader/damaged_help_files_testing.h"
#include "glosaview/reader/read_error_testing.h"

namespace glosaview {
namespace {

using testing_support::Bytes;
using testing_support::CompileWithGlosa;
using testing_support::Damage;
using testing_support::Damages;
using testing_support::DemoFile;
using testing_support::ReadErrorOf;

std::string ErrorOf(std::string_view bytes) {
  return ReadErrorOf([bytes] { ParseHelpFile("DEMO.HLP", bytes); });
}

TEST(HelpFileReaderTest, ReadsTheDemonstrationFileIntoTheModel) {
  // The offsets expected below count in a file of exactly this size.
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
  // Counted from 1: "Welcome. Read " takes 14 bytes, so the shown text begins at 15, and its 9
  // bytes include the hard blank.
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
  // Parsing leaves the names unset; they come from a unit, which is not looked up here.
  EXPECT_FALSE(file.Names);
}

TEST(HelpFileReaderTest, ReadsTheFileThroughTheHost) {
  glosa::MemoryHost host;
  host.AddFile("help/demo.hlp", DemoFile());
  // The host has the file in lower case with a slash; the model must keep the name as the caller
  // spelled it.
  const HelpFile file = ReadHelpFile(host, "HELP\\DEMO.HLP");
  EXPECT_EQ(file.FileName, "HELP\\DEMO.HLP");
  EXPECT_EQ(file.Topics.size(), 2u);
  // Reading must close the handle it opened and write nothing.
  EXPECT_EQ(host.OpenHandles(), 0);
  EXPECT_EQ(host.Calls(glosa::HostOperation::Write), 0);
}

// What GLOSA can write but a viewer must take in its stride.
TEST(HelpFileReaderTest, OddButReadableFilesAreNoError) {
  // Text before the first header: a topic no index entry leads to.
  const HelpFile unindexed = ParseHelpFile("A.HLP", CompileWithGlosa("lost\r\nkept\r\n").HelpFile);
  ASSERT_EQ(unindexed.Topics.size(), 1u);
  // The topic is kept although the index is empty, so nothing but its place in the file leads to
  // it.
  EXPECT_TRUE(unindexed.Topics[0].Contexts.empty());
  EXPECT_TRUE(unindexed.Index.empty());

  const HelpFile unresolved =
      ParseHelpFile("B.HLP", CompileWithGlosa(".topic A\r\nSee {Nowhere}.\r\n").HelpFile);
  EXPECT_EQ(unresolved.Topics[0].References[0].Target, UnresolvedContext);

  // A reference to a number the index does not hold, and an empty topic.
  std::string edited = DemoFile();
  // Byte 52 is the low byte of the first reference's target, 10 until now. The index has 20
  // entries, so 50 lies past its end.
  edited[52] = 50;
  EXPECT_EQ(ParseHelpFile("C.HLP", edited).Topics[0].References[0].Target, 50);
  const HelpFile empty = ParseHelpFile("D.HLP", CompileWithGlosa("").HelpFile);
  // An empty source still compiles to one topic.
  EXPECT_TRUE(empty.Topics[0].Paragraphs.empty());

  // No topic at all, and a shown text that is empty at the very end.
  EXPECT_TRUE(ParseHelpFile("E.HLP", "ZKQW" + Bytes({8, 0, 0, 0, 12, 0, 0, 0, 0x11, 0x27, 0, 0}))
                  .Topics.empty());
  edited = DemoFile();
  // Bytes 54 and 56 are the reference's offset and length. The topic's text has 31 bytes, so
  // offset 32 with length 0 points just behind it and covers nothing.
  edited[54] = 32;
  edited[56] = 0;
  EXPECT_EQ(ParseHelpFile("F.HLP", edited).Topics[0].References[0].Offset, 32);
}

class DamagedFileTest : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFileTest, IsRefusedWithTheOffsetAndWhatIsWrong) {
  // Message begins with the offset, which completes the line started here.
  EXPECT_EQ(ErrorOf(GetParam().Bytes), "Erreur: DEMO.HLP, octet " + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Edits, DamagedFileTest, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<Damage>& test) {
                           // GoogleTest builds the test's name from this, so What must be unique
                           // and made of letters, digits or underscores.
                           return std::string(test.param.What);
                         });

TEST(HelpFileReaderTest, AFileThatCannotBeOpenedNamesItself) {
  glosa::MemoryHost host;
  // No offset in this line: the failure belongs to no byte of the file.
  EXPECT_EQ(ReadErrorOf([&host] { ReadHelpFile(host, "NONE.HLP"); }),
            "Erreur: NONE.HLP: fichier introuvable");
}

}  // namespace
}  // namespace glosaview
