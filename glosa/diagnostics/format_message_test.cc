/*
 * Checks the formatter with a table of single conversions, then with several arguments in one
 * format and with a long result. The brackets around each conversion in the table make padding and
 * cuts visible in the expected text.
 */
#include "glosa/diagnostics/format_message.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

namespace glosa {
namespace {

struct FormatCase {
  const char* Format;
  // Holds a view and not a copy, so the text of a row must outlive the tests; string literals do.
  FormatArgument Argument;
  const char* Expected;
  friend void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.Format << ' ';
    // The variant has just two alternatives, so what is not text must be a number.
    if (const auto* text = std::get_if<std::string_view>(&c.Argument)) {
      *out << "'" << *text << "'";
    } else {
      *out << std::get<int32_t>(c.Argument);
    }
  }
};

class FormatConversionTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatConversionTest, ConvertsOneArgument) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatMessage(c.Format, {c.Argument}), c.Expected);
}

// "Index" gets 15 blanks to fill 20 places, while the 23 letters from A to W lose their last
// three. 65535 stays positive because numbers are held in 32 bits. The last two rows show that a
// capital letter converts like the small one.
INSTANTIATE_TEST_SUITE_P(
    Conversions, FormatConversionTest,
    testing::Values(FormatCase{"[%s]", std::string_view("Intro"), "[Intro]"},
                    FormatCase{"[%s]", std::string_view(), "[]"},
                    FormatCase{"[%-20s]", std::string_view("Index"), "[Index               ]"},
                    FormatCase{"[%-20s]", std::string_view("ABCDEFGHIJKLMNOPQRSTUVW"),
                               "[ABCDEFGHIJKLMNOPQRST]"},
                    FormatCase{"[%5s]", std::string_view("ab"), "[   ab]"},
                    // A right-justified text that is too long keeps its last characters.
                    FormatCase{"[%3s]", std::string_view("abcdef"), "[def]"},
                    FormatCase{"[%d]", int32_t{0}, "[0]"},
                    FormatCase{"[%d]", int32_t{-130}, "[-130]"},
                    FormatCase{"[%d]", int32_t{65535}, "[65535]"},
                    FormatCase{"[%-4d]", int32_t{7}, "[7   ]"},
                    FormatCase{"[%S]", std::string_view("upper"), "[upper]"},
                    FormatCase{"[%D]", int32_t{12}, "[12]"}));

TEST(FormatMessageTest, TakesArgumentsInOrder) {
  EXPECT_EQ(
      FormatMessage("%s: %s(%d): %s\r\n", {std::string_view("Erreur"), std::string_view("DEMO.TXT"),
                                           int32_t{12}, std::string_view("TOPIC attendu")}),
      "Erreur: DEMO.TXT(12): TOPIC attendu\r\n");
}

TEST(FormatMessageTest, KeepsALongResultWhole) {
  // No width is given, so all 303 characters must come through.
  const std::string name(300, 'n');
  EXPECT_EQ(FormatMessage("%s!\r\n", {std::string_view(name)}), name + "!\r\n");
}

}  // namespace
}  // namespace glosa
