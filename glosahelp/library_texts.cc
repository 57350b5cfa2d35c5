/*
 * Builds the library's messages by joining pieces picked in the chosen language with the numbers
 * and names they mention. The name of a language comes from the caller and may hold any bytes, so
 * it passes through RepairedUtf8 before it joins a message.
 */
#include "glosahelp/library_texts.h"

#include "common/utf8.h"
#include "glosaview/reader/reader_texts.h"
#include "glosaview/reader/text_language.h"

namespace glosahelp::library_texts {
namespace {

using glosaview::InChosenLanguage;

std::string RepairedUtf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const common::Utf8Character character = common::DecodeUtf8(bytes);
    common::AppendUtf8(text, character.Length == 0 ? U'\uFFFD' : character.CodePoint);
    // A Length of 0 means no character could be decoded here: one byte gives one U+FFFD and is
    // dropped alone, so the loop still advances and "a\xFFb" keeps both its letters.
    bytes.remove_prefix(character.Length == 0 ? 1 : character.Length);
  }
  return text;
}

}  // namespace

std::string MemoryName() {
  return InChosenLanguage("mémoire", "memory");
}

std::string WindowTooShort(std::size_t given, std::size_t least) {
  return InChosenLanguage("struct glosa_help_window de ", "struct glosa_help_window of ") +
         glosaview::reader_texts::ByteCount(static_cast<int64_t>(given)) +
         InChosenLanguage(", moins que les ", ", fewer than the ") + std::to_string(least) +
         InChosenLanguage(
             " de la version 1.0: glosa_help_default_window(&window, sizeof window) "
             "la remplit",
             " of version 1.0: glosa_help_default_window(&window, sizeof window) "
             "fills it");
}

std::string UnknownWindowLanguage(std::string_view name) {
  return InChosenLanguage("langue de la fenêtre «", "language of the window «") +
         RepairedUtf8(name) + InChosenLanguage("»: fr ou en attendu", "»: fr or en expected");
}

}  // namespace glosahelp::library_texts
