/*
 * Checks the rules that entries must meet to compile, the texts made from them, and the list of
 * all kinds. The rule functions are constexpr, so the tests call them at run time with templates
 * and identifiers that could not stand in an entry. The last test reads the messages header as
 * text and compares its declarations with AllMessages.
 */
#include "glosa/diagnostics/message.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "glosa/diagnostics/messages.h"

namespace glosa {
namespace {

using message_rules::IsKebabCase;
using message_rules::TemplateTakes;

// An entry that passes these rules compiles; one that breaks them does not.
TEST(MessageRulesTest, ATemplateTakesExactlyItsArgumentsInOrder) {
  EXPECT_TRUE(TemplateTakes<>("Erreur interne."));
  EXPECT_TRUE((TemplateTakes<int32_t, std::string_view>("%d de \"%s\"")));
  EXPECT_TRUE(TemplateTakes<std::string_view>("hc%-20s"));
  // The capital letter counts as %d: ReadConversion has to give its letter in lower case.
  EXPECT_TRUE(TemplateTakes<int32_t>("[%D]"));

  EXPECT_FALSE(TemplateTakes<>("%s"));
  EXPECT_FALSE(TemplateTakes<std::string_view>("none"));
  // The right types in the wrong order fail at the first conversion, which gives 'd' where 's' is
  // expected.
  EXPECT_FALSE((TemplateTakes<std::string_view, int32_t>("%d %s")));
  EXPECT_FALSE((TemplateTakes<std::string_view>("%s %s")));
  // The formatter would read a number for any other letter, or none at all.
  EXPECT_FALSE(TemplateTakes<int32_t>("%x"));
  EXPECT_FALSE(TemplateTakes<int32_t>("100%"));
}

TEST(MessageRulesTest, AnIdentifierIsKebabCase) {
  for (const std::string_view id : {"line-too-long", "invalid-utf8", "redefinition"}) {
    EXPECT_TRUE(IsKebabCase(id)) << id;
  }
  for (const std::string_view id :
       {"", "Line-too-long", "line_too_long", "line--too", "-line", "line-", "line too"}) {
    EXPECT_FALSE(IsKebabCase(id)) << id;
  }
}

TEST(MessageTextTest, PutsTheArgumentsInTheFrenchTemplate) {
  // The parameters are not deduced from the arguments, so plain literals convert to the types the
  // entry names.
  EXPECT_EQ(MessageText(messages::SharedContextNumber, 5, "B", "A"),
            "Num\x82ro de contexte 5 de \"B\" d\x82j\x85 donn\x82 \x85 \"A\"");
  EXPECT_EQ(MessageText(messages::InternalError), "Erreur interne.");
}

TEST(MessageTextTest, InEnglishOrInUtf8TheSystemsTextStandsAsItIs) {
  // The second argument is a code page 850 text, and in that encoding its byte passes through
  // unconverted.
  EXPECT_EQ(MessageText(messages::SharedContextNumber, Language::English, TextEncoding::Cp850, 5,
                        "\x82", "A"),
            "Context number 5 of \"\x82\" already given to \"A\"");
  // The template's 0x82 becomes C3 A9, while the file name's own C3 A9 must stay two bytes;
  // converting it again would garble it.
  EXPECT_EQ(MessageText(messages::ReservedName, Language::French, TextEncoding::Utf8,
                        "\xC3\xA9.hlp", "x"),
            "Nom \xC3\xA9.hlp r\xC3\xA9serv\xC3\xA9 au fichier temporaire de x.");
}

// Tools know the kinds by their identifiers: no two alike, and every entry
// of the list of messages in the list of all.
TEST(AllMessagesTest, EveryEntryIsListedOnceUnderItsOwnIdentifier) {
  std::set<std::string_view> ids;
  for (const MessageKind* kind : messages::AllMessages) {
    EXPECT_TRUE(ids.insert(kind->Id).second) << kind->Id;
  }
  std::ifstream header(GLOSA_MESSAGES_HEADER);
  std::stringstream text;
  text << header.rdbuf();
  const std::string source = text.str();
  // Matches only declarations written on one line with single spaces; AllMessages itself is
  // declared auto and so is not counted.
  const std::regex entry(R"(inline constexpr (ErrorMessage|WarningMessage|MessageKind)\b)");
  const auto entries = std::distance(std::sregex_iterator(source.begin(), source.end(), entry),
                                     std::sregex_iterator());
  // A header that cannot be opened gives no matches and fails here.
  EXPECT_GT(entries, 25);
  // Since the identifiers above are distinct, no entry is listed twice, and a lower count in the
  // list means that one was left out.
  EXPECT_EQ(static_cast<std::size_t>(entries), messages::AllMessages.size());
}

}  // namespace
}  // namespace glosa
