#include "text/ascii_fallback.h"

#include "text/code_page_850.h"

namespace glosa {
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
  const char32_t base = BaseLetter(glyph);
  if (base < 0x80) return static_cast<char>(base);
  for (const Fallback& fallback : Fallbacks) {
    if (fallback.Glyph == glyph) return fallback.Ascii;
  }
  return '?';
}

}  // namespace glosa
