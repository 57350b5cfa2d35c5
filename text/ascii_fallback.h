#ifndef TEXT_ASCII_FALLBACK_H
#define TEXT_ASCII_FALLBACK_H

namespace glosa {

// The plain ASCII character nearest to a glyph, for a terminal that cannot
// show it: a line of the frame as - | + =, a letter without its accent,
// arrows and quotes as < > ^ v, shades as #, and ? for the rest.
char AsciiFallback(char32_t glyph);

}  // namespace glosa

#endif
