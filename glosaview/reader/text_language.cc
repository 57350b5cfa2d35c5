#include "glosaview/reader/text_language.h"

namespace glosaview {

namespace {
TextLanguage Chosen = TextLanguage::French;
}

void ChooseTextLanguage(TextLanguage language) {
  Chosen = language;
}

TextLanguage ChosenTextLanguage() {
  return Chosen;
}

}  // namespace glosaview
