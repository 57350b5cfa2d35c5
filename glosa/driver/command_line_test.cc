#include "glosa/driver/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glosa {
namespace {

TEST(DefaultExtensionTest, CutsEachPartOfTheName) {
  const std::string directory(70, 'd');
  // The directory part keeps its first 67 characters, even when that loses its '\'.
  EXPECT_EQ(DefaultExtension(directory + "\\NAME", ".TXT", false),
            directory.substr(0, 67) + "NAME.TXT");
  EXPECT_EQ(DefaultExtension(directory + "\\NAME", ".HLP", true),
            directory.substr(0, 67) + "NAME.HLP");
  EXPECT_EQ(DefaultExtension("A.LONGEXT", ".HLP", true), "A.HLP");
  EXPECT_EQ(DefaultExtension("A", ".LONGER", false), "A.LON");
  // Cut to 79 characters first, the name has no extension left.
  EXPECT_EQ(DefaultExtension(std::string(100, 'n') + ".X", ".TXT", false), "nnnnnnnn.TXT");
}

}  // namespace
}  // namespace glosa
