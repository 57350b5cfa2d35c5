/*
 * Checks the choice of locale variable on made-up environments, looked up in a map so that the
 * real environment plays no part, and then the reading of the codeset on its own.
 */
#include "glosa/host/utf8_locale.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace glosa {
namespace {

struct LocaleCase {
  std::map<std::string, std::string> Environment;
  bool Utf8;
};

TEST(Utf8LocaleTest, TheFirstVariableSetAndNotEmptyDecides) {
  // LC_ALL set to C decides against UTF-8 although both others name it, while an empty LC_ALL
  // gives way to LC_CTYPE.
  const LocaleCase cases[] = {
      {{}, false},
      {{{"LANG", "C.UTF-8"}}, true},
      {{{"LANG", "C"}}, false},
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "C"}}, true},
      {{{"LC_ALL", "C"}, {"LC_CTYPE", "C.UTF-8"}, {"LANG", "C.UTF-8"}}, false},
      {{{"LC_ALL", ""}, {"LC_CTYPE", "de_DE.utf8"}, {"LANG", "C"}}, true},
      {{{"LC_CTYPE", ""}, {"LANG", "en_US.UTF-8"}}, true},
      {{{"LC_ALL", "POSIX"}, {"LANG", "C.UTF-8"}}, false},
  };
  for (const LocaleCase& c : cases) {
    const bool utf8 = EnvironmentIsUtf8([&c](const char* name) -> const char* {
      const auto place = c.Environment.find(name);
      // The pointer leads into the case's own map, which outlives the call that reads it.
      return place == c.Environment.end() ? nullptr : place->second.c_str();
    });
    std::string described;
    for (const auto& [name, value] : c.Environment) described += name + "=" + value + " ";
    EXPECT_EQ(utf8, c.Utf8) << described;
  }
}

TEST(Utf8LocaleTest, TheCodesetAfterTheDotNamesUtf8InAnyCase) {
  for (const char* locale : {"C.UTF-8", "fr_FR.utf8", "fr_FR.Utf-8", "fr_FR.UTF8@euro", "x.uTf8"}) {
    EXPECT_TRUE(LocaleNamesUtf8(locale)) << locale;
  }
  // UTF-8 with no dot before it, or after an @, is no codeset, and a right beginning such as
  // UTF-8x is not enough.
  for (const char* locale : {"", "C", "UTF-8", "fr_FR", "fr_FR.ISO-8859-1", "fr_FR.UTF-16",
                             "fr_FR.UTF-8x", "fr_FR@UTF-8", "fr_FR.utf_8"}) {
    EXPECT_FALSE(LocaleNamesUtf8(locale)) << locale;
  }
}

}  // namespace
}  // namespace glosa
