#ifndef GLOSAVIEW_READER_TEXT_LANGUAGE_H
#define GLOSAVIEW_READER_TEXT_LANGUAGE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The language of every text of the viewer: French, as GLOSA speaks, unless
// English is asked for. Chosen for the calling thread, before its texts are
// made (a thread starts in French), so that the library's threads, each on
// help of its own, never race on it; each front end's texts look it up.
namespace glosaview {

enum class TextLanguage : uint8_t { French, English };

void ChooseTextLanguage(TextLanguage language);
TextLanguage ChosenTextLanguage();

// "fr" or "en", as --lang and the library name them.
std::optional<TextLanguage> TextLanguageNamed(std::string_view name);

inline bool InEnglish() {
  return ChosenTextLanguage() == TextLanguage::English;
}

// The text of the chosen language.
template <typename Text>
Text InChosenLanguage(Text french, Text english) {
  return InEnglish() ? english : french;
}

// The thread's language for the time of a scope, then the one before.
class ScopedTextLanguage {
 public:
  explicit ScopedTextLanguage(TextLanguage language) : Before(ChosenTextLanguage()) {
    ChooseTextLanguage(language);
  }
  ~ScopedTextLanguage() { ChooseTextLanguage(Before); }
  ScopedTextLanguage(const ScopedTextLanguage&) = delete;
  ScopedTextLanguage& operator=(const ScopedTextLanguage&) = delete;

 private:
  TextLanguage Before;
};

// A count and its noun, singular or plural as the chosen language agrees
// them: French takes the singular for 0 and 1, English for 1 alone.
std::string Counted(int64_t count, std::string_view frenchOne, std::string_view frenchMany,
                    std::string_view englishOne, std::string_view englishMany);

}  // namespace glosaview

#endif
