#ifndef GLOSAVIEW_BROWSER_TERMINAL_GLYPHS_H
#define GLOSAVIEW_BROWSER_TERMINAL_GLYPHS_H

namespace glosaview {

// The glyph itself where the terminal's character set (the locale's) holds
// it, its ASCII fallback where not.
wchar_t TerminalGlyph(char32_t glyph);

}  // namespace glosaview

#endif
