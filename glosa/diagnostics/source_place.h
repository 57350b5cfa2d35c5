#ifndef GLOSA_DIAGNOSTICS_SOURCE_PLACE_H
#define GLOSA_DIAGNOSTICS_SOURCE_PLACE_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace glosa {

// The number of a source line. Counted in 32 bits, so that a source of more
// than 32767 lines still gets the right numbers in its reports.
using LineNumber = int32_t;

// Where a tab takes the next character on a screen, as GCC and the GNU
// Coding Standards count columns.
inline constexpr int32_t TabStop = 8;

// Where a report points in the source, 0 where the line or the column is not
// known. Columns count the characters of the line from 1, as its length
// does: in code page 850, a UTF-8 source's once converted.
struct SourcePlace {
  LineNumber Line = 0;
  int32_t Column = 0;
  // What the tabs before the column add to it on a screen.
  int32_t TabColumns = 0;

  // The column as GCC gives it and editors read it: a tab goes on to the
  // next multiple of 8, every other character of code page 850 is one
  // column wide.
  int32_t DisplayColumn() const { return Column > 0 ? Column + TabColumns : 0; }
};

// The place of the character at column (from 1) of a line whose characters
// are text; past them, each column is one character wide.
inline SourcePlace PlaceInLine(LineNumber line, std::string_view text, int32_t column) {
  if (column <= 0) return {line, column};
  const auto before = static_cast<std::size_t>(column - 1);
  int32_t display = 0;
  for (std::size_t at = 0; at < before; ++at) {
    const bool tab = at < text.size() && text[at] == '\t';
    display = tab ? (display / TabStop + 1) * TabStop : display + 1;
  }
  return {line, column, display + 1 - column};
}

}  // namespace glosa

#endif
