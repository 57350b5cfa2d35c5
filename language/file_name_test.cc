/*
 * Pins down how names are cut into directory, base name and extension, and how a missing or
 * replaced extension is added. The split cases are a table run through one parameterized test; the
 * default extensions are checked directly.
 */
#include "language/file_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace glosa {
namespace {

struct SplitCase {
  std::string Name;
  std::string Directory;
  std::string BaseName;
  std::string Extension;
  // GoogleTest finds this by argument-dependent lookup and shows the name in place of the raw
  // bytes of the struct.
  friend void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.Name; }
};

class SplitFileNameTest : public testing::TestWithParam<SplitCase> {};

// For each case the three parts, joined, must give the name back.
TEST_P(SplitFileNameTest, GivesDirectoryBaseNameAndLastExtension) {
  const SplitCase& c = GetParam();
  const FileNameParts parts = SplitFileName(c.Name);
  EXPECT_EQ(parts.Directory, c.Directory);
  EXPECT_EQ(parts.BaseName, c.BaseName);
  EXPECT_EQ(parts.Extension, c.Extension);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SplitFileNameTest,
    testing::Values(SplitCase{"DEMO", "", "DEMO", ""}, SplitCase{"DEMO.TXT", "", "DEMO", ".TXT"},
                    SplitCase{"my.help.txt", "", "my.help", ".txt"},
                    SplitCase{"DEMO.", "", "DEMO", "."},
                    SplitCase{"C:\\DOC\\DEMO", "C:\\DOC\\", "DEMO", ""},
                    SplitCase{"A:DEMO.PAS", "A:", "DEMO", ".PAS"},
                    // A dot in a directory is no extension of the file.
                    SplitCase{"v1.2/notes", "v1.2/", "notes", ""},
                    SplitCase{"D:\\V1.2\\HELP", "D:\\V1.2\\", "HELP", ""},
                    SplitCase{"out/.pas", "out/", "", ".pas"},
                    SplitCase{"my doc.txt", "", "my doc", ".txt"},
                    SplitCase{"documentation_editeur", "", "documentation_editeur", ""}));

TEST(DefaultExtensionTest, CutsNothing) {
  const std::string directory(300, 'd');
  // The directory is in lower case but the base name is not, so the extension stays in capitals:
  // only the base name decides.
  EXPECT_EQ(DefaultExtension(directory + "/NAME", ".TXT", false), directory + "/NAME.TXT");
  EXPECT_EQ(DefaultExtension("A.LONGEXT", ".HLP", true), "A.HLP");
  EXPECT_EQ(DefaultExtension("a.longext", ".HLP", false), "a.longext");
  EXPECT_EQ(DefaultExtension("A", ".LONGER", false), "A.LONGER");
  // Here the base name is in lower case, so ".hlp" is written although the extension it replaces
  // was a capital.
  EXPECT_EQ(DefaultExtension(std::string(100, 'n') + ".X", ".HLP", true),
            std::string(100, 'n') + ".hlp");
}

}  // namespace
}  // namespace glosa
