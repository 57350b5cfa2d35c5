/*
 * Finds out whether the locale can write a glyph by a trial conversion with wcrtomb, whose bytes
 * are thrown away.
 */
#include "glosaview/browser/terminal_glyphs.h"

#include <climits>
#include <cwchar>

#include "text/ascii_fallback.h"

namespace glosaview {

wchar_t TerminalGlyph(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  if (std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1)) {
    return static_cast<wchar_t>(glyph);
  }
  return static_cast<wchar_t>(glosa::AsciiFallback(glyph));
}

}  // namespace glosaview
