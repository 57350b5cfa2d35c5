#ifndef GLOSAVIEW_BROWSER_TERMINAL_GLYPHS_H
#define GLOSAVIEW_BROWSER_TERMINAL_GLYPHS_H

namespace glosaview {

// The plain ASCII character nearest to a glyph, for a terminal that cannot
// show it: a line of the frame as - | + =, a letter without its accent,
// arrows and quotes as < > ^ v, shades as #, and ? for the rest.
char AsciiFallback(char32_t glyph);

// The glyph itself where the terminal's character set (the locale's) holds
// it, its ASCII fallback where not.
wchar_t TerminalGlyph(char32_t glyph);

}  // namespace glosaview

#endif
