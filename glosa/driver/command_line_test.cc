/*
 * Checks that DefaultExtension shortens no part of a name: a 300-letter directory and a 100-letter
 * base name come through whole, and a long extension is kept or replaced entirely.
 */
#include "glosa/driver/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

TEST(DefaultExtensionTest, CutsNothing) {
  const std::string directory(300, 'd');
  EXPECT_EQ(DefaultExtension(directory + "/NAME", ".TXT", false), directory + "/NAME.TXT");
  EXPECT_EQ(DefaultExtension("A.LONGEXT", ".HLP", true), "A.HLP");
  EXPECT_EQ(DefaultExtension("a.longext", ".HLP", false), "a.longext");
  EXPECT_EQ(DefaultExtension("A", ".LONGER", false), "A.LONGER");
  EXPECT_EQ(DefaultExtension(std::string(100, 'n') + ".X", ".HLP", true),
            std::string(100, 'n') + ".hlp");
}

}  // namespace
}  // namespace glosa
