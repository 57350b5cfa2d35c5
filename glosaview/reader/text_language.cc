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

}  // namespace glosaview
