#include "glosaview/decompile/source_encoding.h"

#include <gtest/gtest.h>

namespace glosaview {
namespace {

TEST(SourceEncodingTest, ConvertsEveryCharacterOnlyWhereItMustAndMarksIt) {
  EXPECT_EQ(ForGlosa("caf\x82\r\n"), "caf\x82\r\n");
  // ├® in code page 850 would read as é.
  EXPECT_EQ(ForGlosa("x\xC3\xA9\r\n"), "\xEF\xBB\xBFx\u251C\u00AE\r\n");
}

}  // namespace
}  // namespace glosaview
