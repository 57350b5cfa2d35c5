#ifndef GLOSAVIEW_READER_TEXT_LANGUAGE_H
#define GLOSAVIEW_READER_TEXT_LANGUAGE_H

#include <cstdint>

// The language of every text of the viewer: French, as GLOSA speaks, unless
// English is asked for. Chosen once at the start of a run, before any text
// is made; each front end's texts look it up.
namespace glosaview {

enum class TextLanguage : uint8_t { French, English };

void ChooseTextLanguage(TextLanguage language);
TextLanguage ChosenTextLanguage();

inline bool InEnglish() {
  return ChosenTextLanguage() == TextLanguage::English;
}

// The text of the chosen language.
template <typename Text>
Text InChosenLanguage(Text french, Text english) {
  return InEnglish() ? english : french;
}

}  // namespace glosaview

#endif
