#include "glosaview/browser/terminal_glyphs.h"

#include <climits>
#include <cwchar>

#include "text/code_page_850.h"

namespace glosaview {
namespace {

struct Fallback {
  char32_t Glyph;
  char Ascii;
};

// Box drawing of the code page and of the window's frame, the arrows of the
// status line, and the signs that have a plain look-alike.
constexpr Fallback Fallbacks[] = {
    {U'═', '='},      {U'║', '|'}, {U'╔', '+'}, {U'╗', '+'}, {U'╚', '+'}, {U'╝', '+'}, {U'╠', '+'},
    {U'╣', '+'},      {U'╦', '+'}, {U'╩', '+'}, {U'╬', '+'}, {U'─', '-'}, {U'│', '|'}, {U'┌', '+'},
    {U'┐', '+'},      {U'└', '+'}, {U'┘', '+'}, {U'├', '+'}, {U'┤', '+'}, {U'┬', '+'}, {U'┴', '+'},
    {U'┼', '+'},      {U'░', '#'}, {U'▒', '#'}, {U'▓', '#'}, {U'█', '#'}, {U'▄', '#'}, {U'▀', '#'},
    {U'■', '#'},      {U'«', '<'}, {U'»', '>'}, {U'←', '<'}, {U'→', '>'}, {U'↑', '^'}, {U'↓', 'v'},
    {U'\u00A0', ' '}, {U'×', 'x'}, {U'÷', '/'}, {U'±', '+'}, {U'·', '.'}, {U'¦', '|'}, {U'ß', 's'},
    {U'æ', 'a'},      {U'Æ', 'A'},
};

}  // namespace

char AsciiFallback(char32_t glyph) {
  if (glyph < 0x80) return static_cast<char>(glyph);
  const char32_t base = glosa::BaseLetter(glyph);
  if (base < 0x80) return static_cast<char>(base);
  for (const Fallback& fallback : Fallbacks) {
    if (fallback.Glyph == glyph) return fallback.Ascii;
  }
  return '?';
}

wchar_t TerminalGlyph(char32_t glyph) {
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  if (std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1)) {
    return static_cast<wchar_t>(glyph);
  }
  return static_cast<wchar_t>(AsciiFallback(glyph));
}

}  // namespace glosaview
