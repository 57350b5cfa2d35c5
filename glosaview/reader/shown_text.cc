/*
 * Makes bytes of code page 850 readable as UTF-8, giving blanks and control bytes a visible sign;
 * names of a context go through the same conversion.
 */
#include "glosaview/reader/shown_text.h"

#include "common/utf8.h"
#include "glosa/helpfile/help_format.h"
#include "text/code_page_850.h"

namespace glosaview {

namespace {

constexpr unsigned char Delete = 0x7F;
constexpr char32_t VisibleSpace = U'␣';
constexpr char32_t ControlPictures = U'\u2400';
constexpr char32_t DeletePicture = U'\u2421';

}  // namespace

std::string ShownText(std::string_view cp850) {
  std::string shown;
  shown.reserve(cp850.size());
  for (char c : cp850) {
    const auto byte = static_cast<unsigned char>(c);
    // Tested before the table, which would give an invisible non-breaking space.
    if (c == glosa::HardBlank) {
      common::AppendUtf8(shown, VisibleSpace);
    } else if (byte < 0x20) {
      // The pictures follow the order of the control codes: CR, 0D, becomes U+240D.
      common::AppendUtf8(shown, ControlPictures + byte);
    } else if (byte == Delete) {
      common::AppendUtf8(shown, DeletePicture);
    } else {
      common::AppendUtf8(shown, glosa::Cp850CodePoint(byte));
    }
  }
  return shown;
}

std::string ShownNames(const HelpFile& file, uint16_t context) {
  std::string shown;
  for (const std::string& name : NamesOf(file, context)) {
    if (!shown.empty()) shown += ", ";
    shown += ShownText(name);
  }
  return shown;
}

}  // namespace glosaview
