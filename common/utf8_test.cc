#include "common/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace common {
namespace {

struct Utf8Case {
  char32_t CodePoint;
  std::string Bytes;
};

class AppendUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(AppendUtf8Test, EncodesAfterWhatIsThere) {
  std::string text = "x";
  AppendUtf8(text, GetParam().CodePoint);
  EXPECT_EQ(text, "x" + GetParam().Bytes);
}

// The first and last code point of each length, and the ones the programs use.
INSTANTIATE_TEST_SUITE_P(
    Lengths, AppendUtf8Test,
    ::testing::Values(Utf8Case{0x00, std::string(1, '\0')}, Utf8Case{0x7F, "\x7F"},
                      Utf8Case{0x80, "\xC2\x80"}, Utf8Case{0xE9, "\xC3\xA9"},
                      Utf8Case{0x7FF, "\xDF\xBF"}, Utf8Case{0x800, "\xE0\xA0\x80"},
                      Utf8Case{0x2588, "\xE2\x96\x88"}, Utf8Case{0x28FF, "\xE2\xA3\xBF"},
                      Utf8Case{0xFFFF, "\xEF\xBF\xBF"}, Utf8Case{0x10000, "\xF0\x90\x80\x80"},
                      Utf8Case{0x10FFFF, "\xF4\x8F\xBF\xBF"}));

}  // namespace
}  // namespace common
