/*
 * Checks that a hook installed inside a scope counts as non-default, and that leaving the scope
 * brings back the empty default.
 */
#include "glosa/helpfile/ref_writer.h"

#include <gtest/gtest.h>

namespace glosa {
namespace {

TEST(RefWriterTest, ScopeRestoresTheDefaultWhenItEnds) {
  ASSERT_TRUE(IsDefaultRefWriter());
  {
    const RefWriterScope hookScope;
    InstallRefWriter([](Stream&, uint16_t) {});
    EXPECT_FALSE(IsDefaultRefWriter());
    EXPECT_TRUE(static_cast<bool>(CurrentRefWriter()));
  }
  EXPECT_TRUE(IsDefaultRefWriter());
  EXPECT_FALSE(static_cast<bool>(CurrentRefWriter()));
}

}  // namespace
}  // namespace glosa
