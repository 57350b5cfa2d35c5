#ifndef LSP_DOCUMENT_POSITION_ENCODING_H
#define LSP_DOCUMENT_POSITION_ENCODING_H

#include <cstddef>
#include <string_view>

namespace lsp {

// What a position's character counts on its line: UTF-16 code units, as
// the protocol has it by default, or the bytes of UTF-8 when the client
// offers them.
enum class PositionEncoding { Utf16, Utf8 };

// The number of units of the encoding that the UTF-8 text takes. A byte
// that begins no well-formed character counts as one unit.
std::size_t UnitsOf(std::string_view utf8, PositionEncoding encoding);

// How many bytes of the UTF-8 line the first units take; a position inside
// a character goes to its end, one past the line to the line's end.
std::size_t BytesOfUnits(std::string_view line, std::size_t units, PositionEncoding encoding);

// How many bytes the first count characters of the line take, a character
// being a code point (what the compiler counts in a UTF-8 source, once each
// is a byte of code page 850); the line's size when it has fewer.
std::size_t BytesOfCharacters(std::string_view line, std::size_t count);

// The characters of some UTF-8: its code points, a byte that begins no
// well-formed character counting as one.
std::size_t CharactersIn(std::string_view utf8);

}  // namespace lsp

#endif
