/*
 * Keeps the language in a variable of the calling thread, which Counted reads through InEnglish to
 * choose the noun.
 */
#include "glosaview/reader/text_language.h"

namespace glosaview {

namespace {
thread_local TextLanguage Chosen = TextLanguage::French;
}

void ChooseTextLanguage(TextLanguage language) {
  Chosen = language;
}

TextLanguage ChosenTextLanguage() {
  return Chosen;
}

std::optional<TextLanguage> TextLanguageNamed(std::string_view name) {
  if (name == "fr") return TextLanguage::French;
  if (name == "en") return TextLanguage::English;
  return std::nullopt;
}

std::string Counted(int64_t count, std::string_view frenchOne, std::string_view frenchMany,
                    std::string_view englishOne, std::string_view englishMany) {
  // The French range also makes 0 and -1 singular, where English has 0 in the plural; comparing
  // bounds avoids negating the lowest int64_t, which would overflow.
  const bool one = InEnglish() ? count == 1 || count == -1 : count > -2 && count < 2;
  const std::string_view noun =
      InEnglish() ? (one ? englishOne : englishMany) : (one ? frenchOne : frenchMany);
  return std::to_string(count) + " " + std::string(noun);
}

}  // namespace glosaview
