#include "text/byte_search.h"

#include <gtest/gtest.h>

#include <string>

namespace glosa {
namespace {

// Every length up to three widths and a half, every place of the first
// byte wanted, with a second one after it and bytes near to those wanted
// around: what a search by sixteen bytes would get wrong at the edges.
TEST(ByteSearchTest, FindsTheFirstOfTheBytesWantedAtEveryPlace) {
  for (std::size_t size = 0; size <= 56; ++size) {
    const std::string none(size, '\x0B');
    EXPECT_EQ(FirstOf<'\n'>(none), size) << "size " << size;
    for (std::size_t first = 0; first < size; ++first) {
      for (const char wanted : {'\n', '\r'}) {
        std::string bytes(size, '\x0C');
        bytes[first] = wanted;
        if (first + 1 < size) bytes[size - 1] = '\n';
        EXPECT_EQ((FirstOf<'\n', '\r'>(bytes)), first) << "size " << size << " at " << first;
        EXPECT_EQ(FirstOf<'{'>(bytes), size) << "size " << size << " at " << first;
      }
    }
  }
}

TEST(ByteSearchTest, LooksOnlyAtTheBytesGiven) {
  const std::string bytes = "abc{def{";
  EXPECT_EQ(FirstOf<'{'>(std::string_view(bytes).substr(0, 3)), 3u);
  EXPECT_EQ(FirstOf<'{'>(std::string_view(bytes).substr(4)), 3u);
  EXPECT_EQ(FirstOf<'\xFF'>(std::string_view("\x7F\xFE\xFF")), 2u);
}

}  // namespace
}  // namespace glosa
